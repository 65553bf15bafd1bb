#pragma once
// Finds a glyph drawn several times side by side in a screenshot of text. A font without a
// glyph for a character draws the same box for each one, so a line of Chinese in such a font
// is a row of identical boxes; different characters side by side never repeat pixel for pixel.
// Portable: the Windows tests read the screen, the native tests check the search.
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::test {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row from the top
};

struct RepeatedGlyph {
  int left = 0, top = 0;  // where the first copy starts
  int period = 0;         // columns from one copy to the next
};

// In every band of `band` rows (stepping by 2), the first run of `period` columns (4 to 32)
// that holds something other than the most common colour, has at least three different
// columns, and stands `copies` times in a row. Nothing when there is none. A text that has
// the same character n times in a row shows it so: look for n + 1 copies in it.
std::optional<RepeatedGlyph> FindRepeatedGlyph(const Screenshot& image, int copies = 2, int band = 24);

}  // namespace qv::test
