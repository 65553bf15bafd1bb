#pragma once
// FindChatWindow: the first visible top-level window titled exactly "微信".
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pixfarrow::win {

inline constexpr std::wstring_view kChatWindowTitle = L"\u5FAE\u4FE1";  // 微信

// The top-level windows in EnumWindows order whose style has WS_VISIBLE. The list
// grows as needed, so every window up to a match is examined however many there are.
std::vector<HWND> ListTopLevelWindows();

// The title as UTF-16 text (WM_GETTEXTLENGTH, then WM_GETTEXT, both W messages): in the
// system code page a title in Chinese comes out as question marks wherever that code page is
// not GBK. No title: the window is gone, its title is empty, or it does not answer within
// kTitleTimeoutMs (a hung program must not stop the search).
std::optional<std::wstring> WindowTitle(HWND window);

inline constexpr unsigned kTitleTimeoutMs = 1000;

// Compared unit for unit with kChatWindowTitle; nullptr when none matches.
HWND FindChatWindow();

}  // namespace pixfarrow::win
