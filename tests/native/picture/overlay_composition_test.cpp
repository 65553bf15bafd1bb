// The overlay laid over the frozen screen by hand, and its fade where the board shows that.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "library/capture_core/overlay_composition.h"

namespace {

using namespace pixfarrow::capture;

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r << 16 | g << 8 | b; }

// Every pair of channel values at every opacity, each channel on its own, against the
// rounded quotient; red, green and blue take different values so that a carry from one
// channel into the next shows.
TEST(OverlayComposition, EveryChannelIsTheRoundedMixAtEveryOpacity) {
  std::vector<std::uint32_t> under(256 * 256), over(256 * 256);
  for (int alpha = 0; alpha <= 255; ++alpha) {
    for (std::uint32_t o = 0; o < 256; ++o)
      for (std::uint32_t u = 0; u < 256; ++u) {
        over[o * 256 + u] = Rgb(o, 255 - o, o ^ 0x5A);
        under[o * 256 + u] = Rgb(u, u ^ 0xA5, 255 - u);
      }
    ComposeOver(under.data(), over.data(), over.size(), alpha);
    int wrong = 0;
    for (std::uint32_t o = 0; o < 256; ++o)
      for (std::uint32_t u = 0; u < 256; ++u) {
        auto mix = [alpha](std::uint32_t a, std::uint32_t b) {
          return static_cast<std::uint32_t>(std::lround((a * alpha + b * (255.0 - alpha)) / 255.0));
        };
        const std::uint32_t want = Rgb(mix(o, u), mix(255 - o, u ^ 0xA5), mix(o ^ 0x5A, 255 - u));
        if (over[o * 256 + u] != want && ++wrong == 1)
          ADD_FAILURE() << "alpha " << alpha << ", over " << o << ", under " << u << ": " << std::hex
                        << over[o * 256 + u] << " for " << want;
      }
    ASSERT_EQ(wrong, 0) << "alpha " << alpha;
  }
}

TEST(OverlayComposition, BlackAtRestLeaves135Of255AndTheTopByteGoes) {
  struct Case {
    const char* what;
    std::uint32_t under, over, want;
  } cases[] = {
      {"black over white", 0xFFFFFF, 0x000000, Rgb(135, 135, 135)},
      {"black over a light green", Rgb(200, 235, 210), 0x000000, Rgb(106, 124, 111)},
      {"the pattern's light grey over black", 0x000000, Rgb(236, 236, 236), Rgb(111, 111, 111)},
      {"the pen's blue over white", 0xFFFFFF, Rgb(0, 136, 255), Rgb(135, 199, 255)},
      {"a top byte on either side", 0xFF000000, 0xFF000000, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t over = c.over;
    ComposeOver(&c.under, &over, 1, kOverlayAlpha);
    EXPECT_EQ(over, c.want) << c.what << std::hex << ": " << over;
  }
}

TEST(OverlayComposition, OpacitiesOutOfRangeAreClamped) {
  const std::uint32_t under = 0x204060;
  std::uint32_t below = 0xFFFFFF, above = 0xFFFFFF;
  ComposeOver(&under, &below, 1, -5);
  ComposeOver(&under, &above, 1, 300);
  EXPECT_EQ(below, under);
  EXPECT_EQ(above, 0xFFFFFFu);
}

// Opaque at the last step, and each step seen as the overlay's own fade step: opacity
// ComposedFadeAlpha(i) over a board composed at 120 gives FadeAlpha(i) within half a level.
TEST(OverlayComposition, ComposedFadeShowsEachStepOfTheFadeAndEndsOpaque) {
  EXPECT_EQ(kOverlayAlpha, 120);
  EXPECT_EQ(ComposedFadeAlpha(kFadeSteps), 255);
  int last = 0;
  for (int step = 1; step <= kFadeSteps; ++step) {
    const int alpha = ComposedFadeAlpha(step);
    EXPECT_GT(alpha, last) << step;
    EXPECT_NEAR(alpha * kOverlayAlpha / 255.0, FadeAlpha(step), 0.5) << step;
    last = alpha;
  }
}

}  // namespace
