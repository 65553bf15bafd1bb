#pragma once
// The overlay laid over the frozen screen, computed: what a system that composes a layered
// window's opacity shows, for a system that leaves it uncomposed.
#include <cstddef>
#include <cstdint>

#include "library/capture_core/capture_motion.h"

namespace pixfarrow::capture {

// The overlay's opacity at rest: its last fade step's.
inline constexpr int kOverlayAlpha = FadeAlpha(kFadeSteps);

// Lays `over` on `under` at `alpha` of 255, in place of `over`: each channel of the
// 0x00RRGGBB pixels becomes (over x alpha + under x (255 - alpha)) / 255, rounded to the
// nearest, as composition gives it. The top byte comes out 0.
void ComposeOver(const std::uint32_t* under, std::uint32_t* over, std::size_t count, int alpha);

// Opacity of the overlay after fade step `step` (1 to kFadeSteps) where its board shows
// itself already composed at kOverlayAlpha: the screen then shows each step as an overlay of
// FadeAlpha(step) over the frozen screen would, and the last step is opaque.
constexpr int ComposedFadeAlpha(int step) { return (FadeAlpha(step) * 255 + kOverlayAlpha / 2) / kOverlayAlpha; }

}  // namespace pixfarrow::capture
