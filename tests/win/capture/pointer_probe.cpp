// Runs captures through the built Pixfarrow.dll over the known pattern, for drags made with
// the real X pointer (tests/win/capture/pointer_drag_test.sh, through xdotool). Before each
// capture it prints "ready N" once the capture windows have come to rest; after it, it checks
// that the result holds exactly the pattern's pixels from (10, 10) to (19, 19) and that the
// windows are gone, and prints "captured N".
//   qv_capture_pointer_probe.exe [COUNT]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/capture_result_text.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/capture/captured_image.h"
#include "tests/win/capture/pattern_window.h"
#include "tests/win/capture/pointer_script.h"
#include "tests/win/library/pixfarrow_dll.h"

namespace {

using qv::test::SayToPointerScript;

// 0 when the capture took the expected pixels and left nothing on the screen.
int Check(const std::string& text, int n) {
  const auto where = qv::ParseCaptureResultText(text);
  if (!where) return std::printf("fail %d: result text not in two parts\n", n), 1;
  const auto img = qv::test::CapturedImageAt(*where);
  if (img.width != 10 || img.height != 10) return std::printf("fail %d: %d x %d captured\n", n, img.width, img.height), 1;
  int wrong = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (img.At(x, y) != qv::test::PatternWindow::At(10 + x, 10 + y)) ++wrong;
  if (wrong) return std::printf("fail %d: %d pixels differ\n", n, wrong), 1;
  const auto left = qv::test::FindCaptureWindows();
  if (left.capture || left.overlay || left.guide) return std::printf("fail %d: windows left\n", n), 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1;
  qv::test::PatternWindow pattern;
  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  if (!jqmbt) return std::puts("fail: no JQMBT"), 1;
  for (int n = 1; n <= count; ++n) {
    // The X server shows a destroyed window for a moment after Wine lets it go.
    if (!qv::test::PatternWindow::OnScreen()) return SayToPointerScript("fail: the pattern does not show before", n), 1;
    std::thread announce([n] {
      qv::test::CaptureWindows w;
      SayToPointerScript(qv::test::WaitForOverlay(&w) && qv::test::WaitForRest(w) ? "ready" : "no capture windows", n);
    });
    const std::int32_t address = jqmbt();
    announce.join();
    if (Check(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(address)), n)) return 1;
    SayToPointerScript("captured", n);
  }
  std::puts("ok");
  return 0;
}
