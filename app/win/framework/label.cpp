/*
 * A static text control drawn by hand. It paints either its own background or, when transparent,
 * the parent's background under it. It then draws the window text left-aligned, either
 * word-wrapped or as one vertically centred line. Without its own font it uses the default GUI
 * font, or that font's GB2312 twin where Chinese needs it.
 */
#include "app/win/framework/label.h"

#include "app/win/framework/chinese_font.h"
#include "app/win/framework/control_window.h"
#include "app/win/framework/window_procedure.h"
#include "common/win/direct_gdi.h"

namespace quorvela::win {

bool Label::create(const ControlPlacement& placement) {
  return createControlWindow(*this, L"QuorvelaLabel", WS_VISIBLE | WS_CLIPSIBLINGS, 0, placement) != nullptr;
}

bool Label::onMessage(WindowMessage& message) {
  HWND window = windowOf(*this);
  switch (message.id) {
    case WM_ERASEBKGND:
      if (!transparent) return answerErase(window, message, background);
      paintParentBackground(window, reinterpret_cast<HDC>(message.wParam));
      // A nonzero result tells Windows the background is erased, so no further erase follows.
      message.result = 1;
      return true;
    case WM_PAINT: {
      const qv::win::PaintDc paint(window);
      const qv::win::DirectGdi::Selection selectFont(
          paint.get(), fontOr(font, fontForChinese(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))));
      SetBkMode(paint.get(), TRANSPARENT);
      SetTextColor(paint.get(), colourOr(textColour, COLOR_WINDOWTEXT));
      RECT client{};
      GetClientRect(window, &client);
      const std::wstring wide = windowTextOf(window);
      // DT_NOPREFIX keeps an ampersand in the text as it is. DT_VCENTER works only together with
      // DT_SINGLELINE, so wrapped text starts at the top.
      const UINT format = wordWrap ? DT_LEFT | DT_WORDBREAK | DT_NOPREFIX : DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
      DrawTextW(paint.get(), wide.c_str(), static_cast<int>(wide.size()), &client, format);
      return true;
    }
    case WM_SETTEXT:
      InvalidateRect(window, nullptr, TRUE);
      return false;
    default:
      return false;
  }
}

}  // namespace quorvela::win
