/*
 * Runs a one-colour popup window on a thread of its own, with its own message loop, and counts the
 * WM_PAINT messages it gets so a test can see how often the window is asked to repaint. The
 * constructor starts the thread and spins until Run has published the window handle, or its
 * absence, through the atomic made_ flag. The destructor posts WM_CLOSE, whose handler ends the
 * loop, and then joins the thread. The window procedure finds the object through GWLP_USERDATA,
 * which is set only after creation.
 */
#include "tests/support/counted_paints_window.h"

#include "common/win/direct_gdi.h"
#include "tests/support/screen_pixels.h"

namespace qv::test {

CountedPaintsWindow::CountedPaintsWindow(RECT where, COLORREF colour)
    : colour_(colour), thread_([this, where] { Run(where); }) {
  while (!made_) Sleep(1);
}

CountedPaintsWindow::~CountedPaintsWindow() {
  if (HWND window = window_) PostMessageW(window, WM_CLOSE, 0, 0);
  thread_.join();
}

bool CountedPaintsWindow::OnScreen(const RECT& area) const {
  return ScreenShows(area, [this](int, int) { return colour_; });
}

LRESULT CALLBACK CountedPaintsWindow::Procedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  // Messages sent during CreateWindowExW arrive before USERDATA is set, so self is null then and
  // they fall through to the default procedure.
  auto* self = reinterpret_cast<CountedPaintsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && self) {
    ++self->paints_;
    const qv::win::PaintDc paint(window);
    const qv::win::DirectGdi::Brush brush(CreateSolidBrush(self->colour_));
    FillRect(paint.get(), &paint.paint().rcPaint, brush.get());
    return 0;
  }
  if (message == WM_CLOSE) PostQuitMessage(0);
  return DefWindowProcW(window, message, wp, lp);
}

void CountedPaintsWindow::Run(RECT where) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"QvCountedPaintsWindow";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, where.left, where.top,
                                where.right - where.left, where.bottom - where.top, nullptr, nullptr, wc.hInstance,
                                nullptr);
  window_ = window;
  made_ = true;  // with or without a window: the constructor waits for this
  if (!window) return;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  // Destroyed on the thread that created it, since only that thread may destroy it.
  DestroyWindow(window);
}

}  // namespace qv::test
