// Under Wine: how a capture ends after the button's release, through the built DLL, as the
// program calls it. A window of another thread covers the screen, as WeChat's or any
// program's would lie under the capture, and counts its repaints. For each capture: the
// windows come to rest, a drag is posted to the overlay's board, and from posting the
// release: the time to JQMBT's return, the time until the screen shows the covered window
// again, and how often that window repainted up to then and for 300 ms after. The first
// capture of the process counts like the others. Prints each capture's figures, then the
// medians and the longest times.
//   pixfarrow_capture_end_timing.exe [captures]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/step_samples.h"
#include "tests/support/counted_paints_window.h"
#include "tests/support/wait_until.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/library/pixfarrow_dll.h"

namespace {

// Over the whole screen, and a spot of it away from the capture's guide.
RECT WholeScreen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
RECT Spot() {
  const int h = GetSystemMetrics(SM_CYSCREEN);
  return {40, h - 60, 60, h - 40};
}

double MsSince(LARGE_INTEGER from) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const qv::test::CountedPaintsWindow covered(WholeScreen(), RGB(40, 160, 90));
  const auto shownAgain = [&covered] { return covered.OnScreen(Spot()); };
  if (!qv::test::WaitUntil(shownAgain)) return std::puts("the covered window does not show"), 1;
  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  if (!jqmbt) return std::puts("no JQMBT in the built DLL"), 1;

  std::vector<double> ended, shown;
  for (int n = 1; n <= captures; ++n) {
    LARGE_INTEGER released{};
    int paintsBefore = 0;
    std::thread drag([&] {
      qv::test::CaptureWindows w;
      if (!qv::test::WaitForOverlay(&w) || !qv::test::WaitForRest(w)) return;
      qv::test::PostDrag(w.topBoard, {{20, 20}, {{30, 30}}, false});
      // The press and the move go first, so that the time starts with the release.
      Sleep(100);
      paintsBefore = covered.paints();
      QueryPerformanceCounter(&released);
      PostMessageW(w.topBoard, WM_LBUTTONUP, 0, MAKELPARAM(30, 30));
    });
    jqmbt();
    if (released.QuadPart) ended.push_back(MsSince(released));
    drag.join();
    if (!released.QuadPart) return std::printf("capture %d: the windows did not come to rest\n", n), 1;
    // The screen is read every millisecond or so, as a pause lets the windows' threads draw.
    while (!shownAgain() && MsSince(released) < 5000) Sleep(1);
    shown.push_back(MsSince(released));
    Sleep(300);
    std::printf("capture %d ended %.1f ms after its release, the screen showed the covered window again after "
                "%.1f ms, which repainted %d times\n",
                n, ended.back(), shown.back(), covered.paints() - paintsBefore);
  }
  std::printf("over %d captures: ended after %.1f ms (median), %.1f ms (longest); the covered window shown again "
              "after %.1f ms (median), %.1f ms (longest)\n",
              captures, pixfarrow::bench::Percentile(ended, 0.5), pixfarrow::bench::Percentile(ended, 1.0),
              pixfarrow::bench::Percentile(shown, 0.5), pixfarrow::bench::Percentile(shown, 1.0));
  return 0;
}
