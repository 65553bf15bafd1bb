/*
 * Builds a GDI font from a text font description. The default GUI font's logical font is copied
 * into a LogicalFont, applyFontDescription changes it at the screen's DPI, and the result is
 * written back and created. The character set is set before the description is applied and has no
 * field in LogicalFont, so the GB2312 choice outlasts any description.
 */
#include "app/win/framework/font.h"

#include <algorithm>

#include "app/core/framework/font_description.h"
#include "app/win/framework/chinese_font.h"

namespace quorvela::win {

namespace {

// Vertical pixels per inch of the screen. It gives 96 when the screen's DC cannot be had, so sizes
// still come out at the usual scale.
int screenDpi() {
  const qv::win::DirectGdi::WindowDc screen(nullptr);
  return screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96;
}

}  // namespace

SharedFont SetFontFromText(std::string_view description) {
  LOGFONTW logFont{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
  logFont.lfCharSet = charSetForChinese(DEFAULT_CHARSET);
  logFont.lfQuality = PROOF_QUALITY;

  LogicalFont start;
  start.face.assign(reinterpret_cast<const char16_t*>(logFont.lfFaceName));
  start.height = logFont.lfHeight;
  start.weight = logFont.lfWeight;
  start.italic = logFont.lfItalic != 0;
  start.underline = logFont.lfUnderline != 0;
  start.strikeOut = logFont.lfStrikeOut != 0;
  start.escapement = logFont.lfEscapement;
  const LogicalFont font = applyFontDescription(description, start, screenDpi());

  // Cleared first so that a face shorter than the default one keeps no tail of the old name and
  // stays terminated.
  std::fill(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), L'\0');
  std::copy(font.face.begin(), font.face.end(), logFont.lfFaceName);
  logFont.lfHeight = font.height;
  logFont.lfWeight = font.weight;
  logFont.lfItalic = font.italic;
  logFont.lfUnderline = font.underline;
  logFont.lfStrikeOut = font.strikeOut;
  logFont.lfEscapement = font.escapement;
  logFont.lfOrientation = font.escapement;
  auto made = std::make_shared<qv::win::DirectGdi::Font>(CreateFontIndirectW(&logFont));
  // A made font whose handle is null yields null, so callers fall back through fontOr.
  return *made ? made : nullptr;
}

}  // namespace quorvela::win
