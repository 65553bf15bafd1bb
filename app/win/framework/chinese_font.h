#pragma once
// Fonts that show Chinese wherever the program runs. Its texts ask for 黑体, and the
// controls without a font of their own draw in the system's fonts. On Windows 黑体 (SimHei)
// draws Chinese and nothing here changes a font. Under Wine without it and under a locale
// that is not Chinese, the font mapper gives both a Latin font and Chinese shows as boxes;
// asking for the GB2312 character set makes it pick an installed font that covers Chinese.
#include <windows.h>

namespace quorvela::win {

// Whether a font asked for by `face` (in the default character set) lacks a glyph for one of
// the simplified characters of the program's texts, so that they show as boxes.
bool faceShowsChineseAsBoxes(const wchar_t* face);

// Whether the program's fonts must ask for GB2312 to draw Chinese: a font asked for as 黑体
// shows the program's texts as boxes. Looked up once per process.
bool chineseNeedsCharSet();

// The character set for a font of the program: `wanted`, or GB2312_CHARSET where Chinese
// needs it.
BYTE charSetForChinese(BYTE wanted);

// `font`, or where Chinese needs it a font like it in the GB2312 character set, made once for
// each such font and kept for the process (`font` itself when that cannot be made).
HFONT fontForChinese(HFONT font);

}  // namespace quorvela::win
