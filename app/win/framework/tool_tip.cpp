/*
 * Gives a window a tooltip. Each control has one tooltip window, made on the first call and found
 * again through a window property; later calls only change its text. The tool is registered on the
 * control's parent with the control's handle as its id, and TTF_SUBCLASS lets the tooltip see the
 * control's mouse messages. dropWindowTip removes the property and destroys the tooltip.
 */
#include "app/win/framework/tool_tip.h"

#include <commctrl.h>

#include "app/win/framework/chinese_font.h"
#include "app/win/framework/framework_state.h"

namespace quorvela::win {

namespace {

constexpr const wchar_t* kTipProperty = L"QuorvelaToolTip";

TTTOOLINFOW toolFor(HWND window, const std::wstring& text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  // A window without a parent owns its own tool.
  tool.hwnd = GetParent(window) ? GetParent(window) : window;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  return tool;
}

}  // namespace

void setWindowTip(HWND window, const std::wstring& text) {
  if (!window) return;
  auto tip = static_cast<HWND>(GetPropW(window, kTipProperty));
  if (!tip) {
    tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, frameworkStart().instance, nullptr);
    if (!tip) return;
    if (chineseNeedsCharSet()) {
      // A tooltip without a font of its own answers null, so the default GUI font stands in and
      // the twin is made from a real font.
      auto own = reinterpret_cast<HFONT>(SendMessageW(tip, WM_GETFONT, 0, 0));
      if (!own) own = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(fontForChinese(own)), FALSE);
    }
    // Stored only after the tooltip exists, so a failed creation leaves no property and the next
    // call tries again.
    SetPropW(window, kTipProperty, tip);
    TTTOOLINFOW tool = toolFor(window, text);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  TTTOOLINFOW tool = toolFor(window, text);
  SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void dropWindowTip(HWND window) {
  if (auto tip = static_cast<HWND>(RemovePropW(window, kTipProperty))) DestroyWindow(tip);
}

}  // namespace quorvela::win
