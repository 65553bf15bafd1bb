#include "tests/win/app/pointer_capture_steps.h"

#include <cstdio>

#include "tests/support/wait_until.h"
#include "tests/win/app/target_image/file_folder.h"
#include "tests/win/capture/capture_driver.h"

namespace qv::test {

namespace {

void Say(const char* what, int n) {
  std::printf("%s %d\n", what, n);
  std::fflush(stdout);
}

}  // namespace

std::string SpeakOneCapture(int n, HWND captureButton, const std::wstring& targetPath) {
  const std::uint64_t before = LastWritten(targetPath);
  RECT button{};
  GetWindowRect(captureButton, &button);
  std::printf("press %d %ld %ld\n", n, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
  std::fflush(stdout);
  CaptureWindows w;
  if (!WaitForOverlay(&w)) return "no capture after the click";
  if (!WaitForRest(w)) return "the capture windows did not come to rest";
  Say("ready", n);
  if (!WaitForCaptureEnd(w)) {
    PostMessageW(w.capture, WM_CLOSE, 0, 0);
    return "the release did not end the capture";
  }
  if (!WaitUntil([&] { return LastWritten(targetPath) != before && IsBmpOfSize(PlainRead(targetPath), 10, 10); }))
    return "目标图.bmp was not rewritten with the 10 x 10 selection";
  const CaptureWindows left = FindCaptureWindows();
  if (left.capture || left.overlay || left.guide) return "capture windows left";
  Say("captured", n);
  return {};
}

}  // namespace qv::test
