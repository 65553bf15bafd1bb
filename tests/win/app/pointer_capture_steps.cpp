/*
 * Runs one pointer-driven capture as an exchange with the pointer script. It asks for a press at
 * the capture button's screen centre, waits for the capture windows to rest and says ready. It
 * then waits for the release to end the capture, for the target to be rewritten as a 10 x 10
 * bitmap and for every capture window to be gone.
 */
#include "tests/win/app/pointer_capture_steps.h"

#include "tests/support/wait_until.h"
#include "tests/win/app/target_image/file_folder.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/capture/pointer_script.h"

namespace qv::test {

std::string SpeakOneCapture(int n, HWND captureButton, const std::wstring& targetPath) {
  const std::uint64_t before = LastWritten(targetPath);
  RECT button{};
  GetWindowRect(captureButton, &button);
  AskPointerScriptToPress(n, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
  CaptureWindows w;
  if (!WaitForOverlay(&w)) return "no capture after the click";
  if (!WaitForRest(w)) return "the capture windows did not come to rest";
  SayToPointerScript("ready", n);
  if (!WaitForCaptureEnd(w)) {
    // A capture that stayed open is closed so it does not linger into later steps.
    PostMessageW(w.capture, WM_CLOSE, 0, 0);
    return "the release did not end the capture";
  }
  if (!WaitUntil([&] { return LastWritten(targetPath) != before && IsBmpOfSize(PlainRead(targetPath), 10, 10); }))
    return "目标图.bmp was not rewritten with the 10 x 10 selection";
  const CaptureWindows left = FindCaptureWindows();
  if (left.capture || left.overlay || left.guide) return "capture windows left";
  SayToPointerScript("captured", n);
  return {};
}

}  // namespace qv::test
