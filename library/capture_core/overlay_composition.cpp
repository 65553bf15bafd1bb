#include "library/capture_core/overlay_composition.h"

namespace pixfarrow::capture {

void ComposeOver(const std::uint32_t* under, std::uint32_t* over, std::size_t count, int alpha) {
  const std::uint32_t a = static_cast<std::uint32_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
  const std::uint32_t rest = 255 - a;
  for (std::size_t i = 0; i < count; ++i) {
    // Red and blue side by side, then green: each sum below 2^16, so no channel reaches into
    // the next. (t + t / 256 + 128) / 256 is t / 255 rounded for every t up to 255 x 255.
    const std::uint32_t o = over[i], u = under[i];
    std::uint32_t rb = (o & 0xFF00FFu) * a + (u & 0xFF00FFu) * rest + 0x800080u;
    std::uint32_t g = ((o >> 8) & 0xFFu) * a + ((u >> 8) & 0xFFu) * rest + 0x80u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    over[i] = rb | (g << 8);
  }
}

}  // namespace pixfarrow::capture
