#include "tests/support/counted_paints_window.h"

#include "tests/support/screen_pixels.h"

namespace qv::test {

CountedPaintsWindow::CountedPaintsWindow(RECT where, COLORREF colour)
    : colour_(colour), thread_([this, where] { Run(where); }) {
  while (!window_) Sleep(1);
}

CountedPaintsWindow::~CountedPaintsWindow() {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  thread_.join();
}

bool CountedPaintsWindow::OnScreen(const RECT& area) const {
  return ScreenShows(area, [this](int, int) { return colour_; });
}

LRESULT CALLBACK CountedPaintsWindow::Procedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<CountedPaintsWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && self) {
    ++self->paints_;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HBRUSH brush = CreateSolidBrush(self->colour_);
    FillRect(dc, &ps.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(window, &ps);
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
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  window_ = window;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  DestroyWindow(window);
}

}  // namespace qv::test
