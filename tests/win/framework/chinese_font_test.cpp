// Fonts for Chinese. In the test prefix 黑体 is a font substitute, as Windows has SimHei, and no
// font changes; in a prefix with Wine's default settings under a locale that is not Chinese
// (its ctest entry) 黑体 gives a Latin font, and every font of the program asks for GB2312
// and has Chinese glyphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/win/framework/chinese_font.h"
#include "app/win/framework/font.h"
#include "common/win/direct_gdi.h"
#include "tests/support/square_glyph_font.h"

namespace qv::test {
namespace {

using namespace quorvela::win;

// The session and the locale that its ctest entry names (tools/wine-run).
bool UnderWineDefaultsAndALatinLocale() {
  const std::string session = std::getenv("QV_WINE_SESSION") ? std::getenv("QV_WINE_SESSION") : "";
  const std::string locale = std::getenv("QV_WINE_LOCALE") ? std::getenv("QV_WINE_LOCALE") : "zh_CN.UTF-8";
  return session.rfind("default", 0) == 0 && locale.rfind("zh_CN", 0) != 0;
}

BYTE CharSetOf(HFONT font) {
  LOGFONTW logFont{};
  GetObjectW(font, sizeof logFont, &logFont);
  return logFont.lfCharSet;
}

// Whether text in the font shows 中 from a glyph of its own.
bool HasChineseGlyph(HFONT font) {
  const qv::win::DirectGdi::MemoryDc dc = qv::win::DirectGdi::memoryDcFor(nullptr);
  const qv::win::DirectGdi::Selection select(dc.get(), font);
  WORD glyph = 0xFFFF;
  return GetGlyphIndicesW(dc.get(), L"\u4E2D", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF;
}

TEST(ChineseFont, ChangesNothingWhereTheFaceDrawsChineseAndCoversChineseWhereNot) {
  const bool missing = UnderWineDefaultsAndALatinLocale();
  EXPECT_EQ(chineseNeedsCharSet(), missing);
  EXPECT_EQ(charSetForChinese(DEFAULT_CHARSET), missing ? GB2312_CHARSET : DEFAULT_CHARSET);

  const SharedFont described = SetFontFromText("黑体, 9, 0, 0, 0, 0, 0");
  ASSERT_TRUE(described);
  EXPECT_TRUE(HasChineseGlyph(described->get()));
  EXPECT_EQ(CharSetOf(described->get()), missing ? GB2312_CHARSET : DEFAULT_CHARSET);

  for (const int stock : {DEFAULT_GUI_FONT, SYSTEM_FONT}) {
    SCOPED_TRACE(stock);
    const auto system = static_cast<HFONT>(GetStockObject(stock));
    const HFONT used = fontForChinese(system);
    if (!missing) {
      EXPECT_EQ(used, system);
      continue;
    }
    EXPECT_EQ(CharSetOf(used), GB2312_CHARSET);
    EXPECT_TRUE(HasChineseGlyph(used));
    EXPECT_EQ(fontForChinese(system), used) << "made once";
  }
}

// A font of our own, known to this process only while the object lives.
class PrivateFont {
 public:
  explicit PrivateFont(const SquareGlyphFont& font) : bytes_(BuildSquareGlyphFont(font)) {
    DWORD installed = 0;
    handle_ = AddFontMemResourceEx(bytes_.data(), static_cast<DWORD>(bytes_.size()), nullptr, &installed);
  }
  ~PrivateFont() {
    if (handle_) RemoveFontMemResourceEx(handle_);
  }
  PrivateFont(const PrivateFont&) = delete;
  PrivateFont& operator=(const PrivateFont&) = delete;
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  std::vector<std::uint8_t> bytes_;
  HANDLE handle_ = nullptr;
};

// The face a font asked for by name gets from the font mapper.
std::wstring FaceChosenFor(const wchar_t* face) {
  const qv::win::DirectGdi::MemoryDc dc = qv::win::DirectGdi::memoryDcFor(nullptr);
  const qv::win::DirectGdi::Font font(CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                  DEFAULT_PITCH | FF_DONTCARE, face));
  const qv::win::DirectGdi::Selection select(dc.get(), font.get());
  wchar_t chosen[LF_FACESIZE] = {};
  GetTextFaceW(dc.get(), LF_FACESIZE, chosen);
  return chosen;
}

// Every Chinese character of a few of the program's texts.
std::vector<char16_t> CharactersOf(std::initializer_list<const char16_t*> texts) {
  std::vector<char16_t> all;
  for (const char16_t* text : texts)
    for (const char16_t* c = text; *c; ++c)
      if (*c >= 0x4E00) all.push_back(*c);
  return all;
}

TEST(ChineseFont, BoxesWhereAFaceLacksTheSimplifiedCharactersOfTheTexts) {
  const std::vector<char16_t> texts =
      CharactersOf({u"发送", u"截图", u"找图", u"立刻运行 当前:未运行", u"定时运行 当前:未运行", u"运行日志"});
  std::vector<char16_t> withMiddle = texts;
  withMiddle.push_back(u'\u4E2D');
  struct Case {
    const char16_t* face;
    const char* what;
    std::vector<char16_t> covered;
    bool boxes;
  };
  const Case cases[] = {
      {u"QvSquareJapanese", "中 and no simplified character, as a Japanese or Korean font", {u'\u4E2D', u'\u65E5'}, true},
      {u"QvSquareLatin", "no Chinese at all", {u'A', u'B'}, true},
      {u"QvSquareSimplified", "every character of the texts", withMiddle, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrivateFont font({c.face, c.covered});
    ASSERT_TRUE(font);
    const auto* face = reinterpret_cast<const wchar_t*>(c.face);
    ASSERT_EQ(FaceChosenFor(face), face) << "the font mapper took another face";
    EXPECT_EQ(faceShowsChineseAsBoxes(face), c.boxes);
  }
}

}  // namespace
}  // namespace qv::test
