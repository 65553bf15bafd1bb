// The search for a glyph drawn twice side by side, on drawn lines of text: boxes where a font
// has no glyph, and characters that differ.
#include "tests/support/repeated_glyph.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qv::test {
namespace {

constexpr std::uint32_t kPaper = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x202020;

// A line of glyphs 12 rows tall on white, each drawn by `glyph` into its own cell of
// `advance` columns; `shape(i, x, y)` says whether glyph i inks (x, y) of its cell.
Screenshot Line(int glyphs, int advance, const std::function<bool(int, int, int)>& shape, int margin = 3) {
  Screenshot s;
  s.width = 2 * margin + glyphs * advance;
  s.height = 16;
  s.pixels.assign(static_cast<std::size_t>(s.width) * s.height, kPaper);
  for (int i = 0; i < glyphs; ++i)
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < advance; ++x)
        if (shape(i, x, y)) s.pixels[(2 + y) * s.width + margin + i * advance + x] = kInk;
  return s;
}

// The box a font draws for a character it has no glyph for: an outline, the same for all.
bool Box(int, int x, int y) { return (x == 1 || x == 5) ? true : (y == 0 || y == 11) && x >= 1 && x <= 5; }

// Characters that differ: the same outline crossed by a stroke at a place of its own.
bool Differing(int i, int x, int y) { return Box(i, x, y) || (y == 2 + i % 8 && x >= 1 && x <= 5) || (x == 2 + i % 3 && y > 4); }

TEST(RepeatedGlyph, BoxesSideBySideAreFound) {
  struct Case {
    const char* what;
    int glyphs;
    int advance;
  } cases[] = {{"two, as in a caption of two characters", 2, 7},
               {"a line of them", 9, 7},
               {"wide boxes with a gap", 3, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found = FindRepeatedGlyph(Line(c.glyphs, c.advance, Box));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->period, c.advance);
  }
}

TEST(RepeatedGlyph, DifferentCharactersAndPlainStrokesAreNot) {
  struct Case {
    const char* what;
    Screenshot image;
  } cases[] = {
      {"characters that differ", Line(12, 9, Differing)},
      {"a stroke longer than two periods", Line(1, 80, [](int, int, int y) { return y == 5; })},
      {"the same character again further on than a glyph's width", [] {
         // A word written twice in a line (运行 ... 运行) repeats only at a distance.
         return Line(8, 9, [](int i, int x, int y) { return Differing(i % 4 == 0 ? 0 : i, x, y); });
       }()},
      {"nothing drawn", Line(4, 9, [](int, int, int) { return false; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(FindRepeatedGlyph(c.image).has_value());
  }
}

TEST(RepeatedGlyph, ACharacterWrittenTwiceNeedsAThirdCopy) {
  // "目标图\\目标图.bmp": two backslashes side by side are the text's own.
  const Screenshot twice = Line(2, 7, Box);
  EXPECT_TRUE(FindRepeatedGlyph(twice, 2).has_value());
  EXPECT_FALSE(FindRepeatedGlyph(twice, 3).has_value());
  EXPECT_TRUE(FindRepeatedGlyph(Line(3, 7, Box), 3).has_value());
}

TEST(RepeatedGlyph, AnImageThatDoesNotHoldItsSizeIsNotSearched) {
  Screenshot s = Line(3, 7, Box);
  s.pixels.pop_back();
  EXPECT_FALSE(FindRepeatedGlyph(s).has_value());
  EXPECT_FALSE(FindRepeatedGlyph(Screenshot{}).has_value());
}

}  // namespace
}  // namespace qv::test
