#pragma once
// A TrueType font of our own for the font tests: one square glyph, mapped from each of the
// given characters, and no glyph for any other. Portable; a Windows test loads the bytes
// into its own process (AddFontMemResourceEx) to ask what a font with just those glyphs does.
#include <cstdint>
#include <string>
#include <vector>

namespace qv::test {

struct SquareGlyphFont {
  std::u16string family;          // the face name GDI knows it by
  std::vector<char16_t> covered;  // characters of the Basic Multilingual Plane, each once
  // OS/2 code page bits (ulCodePageRange1) the font claims: Latin 1 and Japanese by default.
  std::uint32_t codePages = (1u << 0) | (1u << 17);
};

std::vector<std::uint8_t> BuildSquareGlyphFont(const SquareGlyphFont& font);

}  // namespace qv::test
