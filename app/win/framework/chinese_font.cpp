#include "app/win/framework/chinese_font.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "common/win/direct_gdi.h"

namespace quorvela::win {

namespace {

// Simplified characters of the program's own texts (发送, 截图, 运行, 定时). Japanese and
// Korean fonts have 中 but none of these, so a font that has them all draws the texts.
constexpr wchar_t kSimplifiedProbe[] = L"\u53D1\u56FE\u8FD0\u65F6";

}  // namespace

bool faceShowsChineseAsBoxes(const wchar_t* face) {
  const qv::win::DirectGdi::WindowDc screen(nullptr);
  const qv::win::DirectGdi::MemoryDc dc = qv::win::DirectGdi::memoryDcFor(screen.get());
  const qv::win::DirectGdi::Font font(CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                  DEFAULT_PITCH | FF_DONTCARE, face));
  if (!dc || !font) return false;
  const qv::win::DirectGdi::Selection select(dc.get(), font.get());
  constexpr int kCount = static_cast<int>(std::size(kSimplifiedProbe) - 1);
  WORD glyphs[kCount];
  if (GetGlyphIndicesW(dc.get(), kSimplifiedProbe, kCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS) != kCount)
    return false;
  return std::find(std::begin(glyphs), std::end(glyphs), 0xFFFF) != std::end(glyphs);
}

bool chineseNeedsCharSet() {
  static const bool needs = faceShowsChineseAsBoxes(L"黑体");
  return needs;
}

BYTE charSetForChinese(BYTE wanted) { return chineseNeedsCharSet() ? GB2312_CHARSET : wanted; }

HFONT fontForChinese(HFONT font) {
  LOGFONTW logFont{};
  if (!chineseNeedsCharSet() || !font || !GetObjectW(font, sizeof logFont, &logFont)) return font;
  logFont.lfCharSet = GB2312_CHARSET;
  // The system's fonts and the controls' own live as long as the process or are made again
  // alike: one twin for each logical font.
  static std::mutex lock;
  static std::vector<std::pair<LOGFONTW, qv::win::DirectGdi::Font>> twins;
  const std::lock_guard<std::mutex> hold(lock);
  for (const auto& [like, twin] : twins)
    if (std::memcmp(&like, &logFont, sizeof logFont) == 0) return twin.get();
  qv::win::DirectGdi::Font twin(CreateFontIndirectW(&logFont));
  if (!twin) return font;
  twins.emplace_back(logFont, std::move(twin));
  return twins.back().second.get();
}

}  // namespace quorvela::win
