// Fonts for Chinese. In the test prefix 黑体 is a font substitute, as Windows has SimHei, and no
// font changes; in a prefix with Wine's default settings under a locale that is not Chinese
// (its ctest entry) 黑体 gives a Latin font, and every font of the program asks for GB2312
// and has Chinese glyphs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/win/framework/chinese_font.h"
#include "app/win/framework/font.h"
#include "common/win/direct_gdi.h"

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

}  // namespace
}  // namespace qv::test
