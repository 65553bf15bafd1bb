// Runs a capture through the built Pixfarrow.dll over the WeChat stand-in, for
// tests/win/capture/screen_shade_test.sh, which reads the X screen. It starts the stand-in
// (1000 x 720, light), says "shown" with the screen points that the script reads (over the
// stand-in's light area, away from the selection and from where the guide comes to rest)
// and the selection to drag ("select X1 Y1 X2 Y2"), waits for a line on standard input,
// starts the capture and says "ready 1" once it is at rest. After the release it checks that
// the capture holds the stand-in's light area as it was and that the windows are gone, and
// says "captured 1".
//   qv_capture_shade_probe.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "common/capture_result_text.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/standin_client.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/capture/captured_image.h"
#include "tests/win/capture/pointer_script.h"
#include "tests/win/library/pixfarrow_dll.h"

namespace {

constexpr std::uint32_t kLight = 0xF5F5F5;  // the stand-in's background
constexpr int kSelectW = 200, kSelectH = 150;

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

int main() {
  qv::test::StandInOptions options;
  options.width = 1000;
  options.height = 720;
  qv::test::StandIn standIn(options);
  if (!standIn.window()) return std::puts("fail: the stand-in did not start"), 1;
  const RECT client = qv::test::ClientAreaOnScreen(standIn.window());
  const RECT selection{client.left + 200, client.top + 150, client.left + 200 + kSelectW, client.top + 150 + kSelectH};
  // Where the guide comes to rest, with room: 787 x 483 at the screen's top right.
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const RECT guide{screenW - 787 - 30, 0, screenW, 483 + 20};
  RECT keepOff = selection;
  InflateRect(&keepOff, 20, 20);
  std::string points;
  int count = 0;
  for (int y = client.top + 100; y < client.bottom - 20 && count < 6; y += 170)
    for (int x = client.left + 120; x < client.right - 20 && count < 6; x += 260) {
      const POINT p{x, y};
      if (Inside(keepOff, p) || Inside(guide, p)) continue;
      char point[32];
      std::snprintf(point, sizeof point, " %d,%d", x, y);
      points += point;
      ++count;
    }
  if (count < 3) return std::puts("fail: no room on the stand-in for the points to read"), 1;
  std::printf("shown%s\nselect %ld %ld %ld %ld\n", points.c_str(), selection.left, selection.top, selection.right,
              selection.bottom);
  std::fflush(stdout);
  char go[16];
  if (!std::fgets(go, sizeof go, stdin)) return std::puts("fail: no word to go"), 1;

  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  if (!jqmbt) return std::puts("fail: no JQMBT"), 1;
  std::thread announce([] {
    qv::test::CaptureWindows w;
    qv::test::SayToPointerScript(
        qv::test::WaitForOverlay(&w) && qv::test::WaitForRest(w) ? "ready" : "no capture windows", 1);
  });
  const std::int32_t address = jqmbt();
  announce.join();

  const auto where = qv::ParseCaptureResultText(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(address)));
  if (!where) return std::puts("fail: result text not in two parts"), 1;
  const auto img = qv::test::CapturedImageAt(*where);
  if (img.width != kSelectW || img.height != kSelectH)
    return std::printf("fail: %d x %d captured\n", img.width, img.height), 1;
  int other = 0;
  for (int y = 0; y < kSelectH; ++y)
    for (int x = 0; x < kSelectW; ++x) other += img.At(x, y) != kLight;
  if (other) return std::printf("fail: %d pixels captured otherwise than the stand-in showed them\n", other), 1;
  const auto left = qv::test::FindCaptureWindows();
  if (left.capture || left.overlay || left.guide) return std::puts("fail: windows left"), 1;
  qv::test::SayToPointerScript("captured", 1);
  return standIn.Close() == 0 ? 0 : (std::puts("fail: the stand-in did not end cleanly"), 1);
}
