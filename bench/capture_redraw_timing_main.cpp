// Under Wine: how long the capture's overlay takes to show a move of a drag on the screen,
// through the built DLL, at the session's screen size. A light window covers the screen, so
// the frozen screen is known; once the capture is at rest the drag starts at (100, 100) and
// each move takes the selection's corner (22, 12) further down and right, to about
// (2300, 1300) on a 2560 x 1440 screen. Below 1920 x 1080 the corner would pass under the
// guide at rest, where the screen cannot show it: refused. For each move, from
// the first: the time from posting it to the overlay's board until the screen (as the
// screen DC reads it) shows the selection's pen at the new corner. Prints each move's time,
// then the median, the 90th percentile and the longest.
//   pixfarrow_capture_redraw_timing.exe
#include <windows.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "bench/step_samples.h"
#include "common/win/direct_gdi.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/library/pixfarrow_dll.h"

namespace {

constexpr COLORREF kLight = RGB(200, 200, 200);

LRESULT CALLBACK LightProcedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  if (message != WM_ERASEBKGND) return DefWindowProcW(window, message, wp, lp);
  RECT all;
  GetClientRect(window, &all);
  const qv::win::DirectGdi::Brush brush(CreateSolidBrush(kLight));
  FillRect(reinterpret_cast<HDC>(wp), &all, brush.get());
  return 1;
}

// The selection's blue pen, seen through the darkening: much more blue than red.
bool PenShows(HDC screen, int x, int y) {
  const COLORREF c = GetPixel(screen, x, y);
  return c != CLR_INVALID && GetBValue(c) > GetRValue(c) + 60;
}

}  // namespace

int main() {
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  if (screenW < 1920 || screenH < 1080)
    return std::printf("needs a screen of 1920 x 1080 or more (QV_SCREEN), not %d x %d\n", screenW, screenH), 1;
  WNDCLASSW wc{};
  wc.lpfnWndProc = LightProcedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"QvLightScreen";
  RegisterClassW(&wc);
  HWND light = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, screenW, screenH,
                               nullptr, nullptr, wc.hInstance, nullptr);
  UpdateWindow(light);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);

  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  if (!jqmbt) return std::puts("no JQMBT in the built DLL"), 1;

  std::vector<double> ms;
  bool missed = false;
  std::thread drag([&] {
    qv::test::CaptureWindows w;
    if (!qv::test::WaitForOverlay(&w) || !qv::test::WaitForRest(w)) {
      // Closed, so that JQMBT returns and the failure is told.
      if (HWND capture = qv::test::FindCaptureWindows().capture) PostMessageW(capture, WM_CLOSE, 0, 0);
      missed = true;
      return;
    }
    const qv::win::DirectGdi::WindowDc screen(nullptr);
    PostMessageW(w.topBoard, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    for (int x = 122, y = 112; x < screenW - 200 && y < screenH - 100; x += 22, y += 12) {
      pixfarrow::bench::Stopwatch watch;
      PostMessageW(w.topBoard, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
      double us = 0;
      // Read every millisecond or so: a thread that reads the screen without a pause slows the
      // capture's own drawing under Wine.
      while (!PenShows(screen.get(), x - 1, y - 1) && !missed) {
        Sleep(1);
        missed = (us += watch.lap()) > 2e6;
      }
      if (missed) break;
      ms.push_back((us + watch.lap()) / 1000.0);
      std::printf("move to (%d, %d) shown after %.1f ms\n", x, y, ms.back());
    }
    PostMessageW(w.topBoard, WM_LBUTTONUP, 0, 0);
  });
  jqmbt();
  drag.join();
  DestroyWindow(light);
  if (ms.empty() || missed) return std::puts("the capture did not come to rest, or a move did not show within 2 s"), 1;
  std::printf("%d x %d: median %.1f ms, 90th percentile %.1f ms, longest %.1f ms over %zu moves\n", screenW, screenH,
              pixfarrow::bench::Percentile(ms, 0.5), pixfarrow::bench::Percentile(ms, 0.9),
              pixfarrow::bench::Percentile(ms, 1.0), ms.size());
  return 0;
}
