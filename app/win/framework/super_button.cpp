/*
 * An owner-drawn push button with an optional image and a wrapped caption, placed side by side or
 * with the image above the text. Mouse messages keep two flags. hot_ is set while the pointer is
 * over the button and is cleared by the tracked leave message. pressed_ is set while the left
 * button is held with the pointer inside. A click fires only when the button is released while
 * still pressed and captured. Each state change invalidates the window, and paint() draws from the
 * flags, moving the content down by kPressedOffset while pressed.
 */
#include "app/win/framework/super_button.h"

#include <windowsx.h>

#include <algorithm>

#include "app/core/framework/ui_scale.h"
#include "app/win/framework/background.h"
#include "app/win/framework/chinese_font.h"
#include "app/win/framework/control_window.h"
#include "app/win/framework/tool_tip.h"
#include "app/win/framework/window_procedure.h"
#include "app/win/platform/wide_text.h"
#include "common/win/direct_gdi.h"

namespace quorvela::win {

namespace {

constexpr int kPressedOffset = 2;
constexpr int kMargin = 3;

SharedPicture loadButtonImage(int resourceId) {
  // Id 0 means no image, so a setter called with 0 clears its image.
  if (resourceId == 0) return nullptr;
  const auto bytes = resourceBytes(resourceId);
  return withTopLeftTransparent(decodePicture(bytes));
}

// The image at its design size, shrunk to fit the space it may take.
SIZE imageSize(Gdiplus::Bitmap* image, int maxWidth, int maxHeight) {
  if (!image) return {0, 0};
  double width = UiScale::px(pictureWidth(*image));
  double height = UiScale::px(pictureHeight(*image));
  // Never enlarged, because fit is at most 1. With px giving 64 for a 64×64 image, a space 40 wide
  // and 100 high gives fit 0.625 and a 40×40 image.
  const double fit = std::min({1.0, maxWidth / width, maxHeight / height});
  // A space of zero or less, such as a button no higher than twice the margin, gets no image.
  if (fit <= 0) return {0, 0};
  return {static_cast<LONG>(width * fit), static_cast<LONG>(height * fit)};
}

// Height of the text wrapped at words in the given width.
int wrappedHeight(HDC dc, const std::wstring& text, int width) {
  RECT measure{0, 0, width, 0};
  // DT_CALCRECT only measures: bottom becomes the wrapped text's height and nothing is drawn.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measure, DT_CENTER | DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
  return measure.bottom;
}

}  // namespace

bool SuperButton::create(const ControlPlacement& placement) {
  HWND window = createControlWindow(*this, L"QuorvelaSuperButton", WS_VISIBLE | WS_CLIPSIBLINGS, 0, placement);
  if (!window) return false;
  if (!tipText.empty()) setWindowTip(window, widen(tipText));
  return true;
}

void SuperButton::setImage(int resourceId) {
  image_ = loadButtonImage(resourceId);
  if (hasWindow()) InvalidateRect(windowOf(*this), nullptr, TRUE);
}

void SuperButton::setAltImage(int resourceId) {
  altImage_ = loadButtonImage(resourceId);
  if (hasWindow()) InvalidateRect(windowOf(*this), nullptr, TRUE);
}

void SuperButton::setTipText(const std::string& utf8) {
  tipText = utf8;
  if (hasWindow()) setWindowTip(windowOf(*this), widen(utf8));
}

void SuperButton::setPressed(bool pressed) {
  // Returns early when the state is unchanged, so repeated mouse moves while captured do not
  // repaint.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  InvalidateRect(windowOf(*this), nullptr, TRUE);
}

void SuperButton::paint() {
  HWND window = windowOf(*this);
  const qv::win::PaintDc paint(window);
  HDC dc = paint.get();
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right;
  const int height = client.bottom;
  const int dy = pressed_ ? kPressedOffset : 0;

  // The second image while the pointer is over the button or it is pressed; whichever
  // exists when the one for the state is missing.
  Gdiplus::Bitmap* image = (hot_ || pressed_) ? (altImage_ ? altImage_.get() : image_.get())
                                              : (image_ ? image_.get() : altImage_.get());

  const qv::win::DirectGdi::Selection selectFont(
      dc, fontOr(font, fontForChinese(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colourOr(textColour, COLOR_BTNTEXT));
  const std::wstring caption = windowTextOf(window);
  const UINT textFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

  if (imagePlace == ImagePlace::kLeftOfText) {
    // Side by side, the image may take half the width and the height less both margins.
    const SIZE size = imageSize(image, width / 2, height - 2 * kMargin);
    // Without a caption the image is centred; with one it sits at the left margin.
    const int imageLeft = caption.empty() ? (width - size.cx) / 2 : kMargin;
    if (image) drawPicture(dc, *image, {imageLeft, (height - size.cy) / 2 + dy, imageLeft + size.cx, (height + size.cy) / 2 + dy});
    if (!caption.empty()) {
      // The text starts one margin after the image, or at the margin when the image has no width.
      const int textLeft = size.cx ? imageLeft + size.cx + kMargin : kMargin;
      const int textHeight = wrappedHeight(dc, caption, width - kMargin - textLeft);
      RECT textRect{textLeft, (height - textHeight) / 2 + dy, width - kMargin, (height + textHeight) / 2 + dy};
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect, textFormat);
    }
    return;
  }
  // Stacked, the text's wrapped height is measured first and the image gets the height left over
  // less one margin. Image and text are then centred as one block: a height of 60, text 16 and
  // image 30 gives a top of (60-30-16)/2 = 7 and text from 37 to 53.
  const int textHeight = caption.empty() ? 0 : wrappedHeight(dc, caption, width - 2 * kMargin);
  const SIZE size = imageSize(image, width - 2 * kMargin, height - textHeight - kMargin);
  const int top = (height - size.cy - textHeight) / 2 + dy;
  if (image) drawPicture(dc, *image, {(width - size.cx) / 2, top, (width + size.cx) / 2, top + size.cy});
  if (!caption.empty()) {
    RECT textRect{kMargin, top + size.cy, width - kMargin, top + size.cy + textHeight};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect, textFormat);
  }
}

bool SuperButton::onMessage(WindowMessage& message) {
  HWND window = windowOf(*this);
  switch (message.id) {
    case WM_ERASEBKGND:
      return answerErase(window, message, background);
    case WM_PAINT:
      paint();
      return true;
    case WM_SETCURSOR:
      // Shows the hand pointer over the whole button. A TRUE result stops the default handling
      // from setting another pointer.
      SetCursor(LoadCursorW(nullptr, IDC_HAND));  // a shared system cursor
      message.result = TRUE;
      return true;
    case WM_MOUSEMOVE: {
      if (!hot_) {
        hot_ = true;
        // Asks for a single WM_MOUSELEAVE; it is asked for again only after the leave has cleared
        // hot_.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
        InvalidateRect(window, nullptr, TRUE);
      }
      // While captured after a press, the button looks pressed only while the pointer is inside,
      // so dragging out and back toggles the look.
      if (GetCapture() == window) {
        RECT client{};
        GetClientRect(window, &client);
        const POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        setPressed(PtInRect(&client, point) != FALSE);
      }
      return true;
    }
    case WM_MOUSELEAVE:
      hot_ = false;
      InvalidateRect(window, nullptr, TRUE);
      return true;
    case WM_LBUTTONDOWN:
    // A double click is handled as a press as well.
    case WM_LBUTTONDBLCLK:
      SetCapture(window);
      setPressed(true);
      return true;
    case WM_LBUTTONUP: {
      // Read before the capture is let go, because ReleaseCapture sends WM_CAPTURECHANGED, and
      // that clears pressed_.
      const bool wasPressed = pressed_ && GetCapture() == window;
      if (GetCapture() == window) ReleaseCapture();
      setPressed(false);
      if (wasPressed) clickEvent.fire(this);
      return true;
    }
    case WM_CAPTURECHANGED:
      // When another window takes the capture, the pressed look goes, and the next button-up fires
      // no click.
      setPressed(false);
      return false;
    case WM_SETTEXT:
      InvalidateRect(window, nullptr, TRUE);
      return false;
    case WM_DESTROY:
      // Takes the tooltip out of this window's property and destroys it.
      dropWindowTip(window);
      return false;
    default:
      return false;
  }
}

}  // namespace quorvela::win
