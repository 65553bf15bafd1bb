// Under Wine: how long a capture takes to end after the button's release, through the built
// DLL, as the program calls it. For each capture: the windows come to rest, a drag is posted
// to the overlay's board, and the time runs from posting the release to JQMBT's return. The
// first capture of the process counts like the others. Prints each capture's time, then the
// median and the longest.
//   pixfarrow_capture_end_timing.exe [captures]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/step_samples.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/library/pixfarrow_dll.h"

int main(int argc, char** argv) {
  const int captures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  if (!jqmbt) return std::puts("no JQMBT in the built DLL"), 1;

  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  std::vector<double> ms;
  for (int n = 1; n <= captures; ++n) {
    std::atomic<LONGLONG> released{0};
    std::thread drag([&released] {
      qv::test::CaptureWindows w;
      if (!qv::test::WaitForOverlay(&w) || !qv::test::WaitForRest(w)) return;
      qv::test::PostDrag(w.topBoard, {{20, 20}, {{30, 30}}, false});
      // The press and the move go first, so that the time starts with the release.
      Sleep(100);
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      released = now.QuadPart;
      PostMessageW(w.topBoard, WM_LBUTTONUP, 0, MAKELPARAM(30, 30));
    });
    jqmbt();
    LARGE_INTEGER ended;
    QueryPerformanceCounter(&ended);
    drag.join();
    if (!released) return std::printf("capture %d: the windows did not come to rest\n", n), 1;
    const double took =
        static_cast<double>(ended.QuadPart - released) * 1000.0 / static_cast<double>(frequency.QuadPart);
    ms.push_back(took);
    std::printf("capture %d ended %.1f ms after its release\n", n, took);
  }
  std::printf("median %.1f ms, longest %.1f ms over %d captures\n", pixfarrow::bench::Percentile(ms, 0.5),
              pixfarrow::bench::Percentile(ms, 1.0), captures);
  return 0;
}
