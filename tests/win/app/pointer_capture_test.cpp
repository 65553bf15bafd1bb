// The capture of the built program with the built library, driven by the real X pointer
// through tests/win/capture/pointer_drag_test.sh (xdotool), as a user on Linux drives it.
// For each capture this asks for a click on 截图 ("press N X Y"), says when the capture
// windows have come to rest ("ready N"), and once the drag's release has ended the capture
// (its windows gone, 目标图.bmp rewritten with the 10 x 10 selection) says "captured N".
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "app/core/control_centre/control_centre_design.h"
#include "tests/support/wait_until.h"
#include "tests/win/app/built_program.h"
#include "tests/win/app/target_image/file_folder.h"
#include "tests/win/capture/capture_driver.h"

namespace qv::test {
namespace {

constexpr int kCaptures = 2;

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

FILETIME WrittenAt(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

bool SizeIs10By10(const quorvela::ByteBuffer& bmp) {
  std::int32_t width = 0, height = 0;
  if (bmp.size() < 26) return false;
  std::memcpy(&width, bmp.data() + 18, 4);
  std::memcpy(&height, bmp.data() + 22, 4);
  return width == 10 && (height == 10 || height == -10);
}

TEST(ProgramCaptureByPointer, EveryReleaseEndsItsCapture) {
  const BuiltProgram program(L"pointer_capture", {.builtLibrary = true, .toControlCentre = true});
  ASSERT_TRUE(program.started());
  RECT button{};
  GetWindowRect(program.control(quorvela::control_centre::kCaptureTargetButton), &button);

  for (int n = 1; n <= kCaptures; ++n) {
    SCOPED_TRACE(n);
    const FILETIME before = WrittenAt(program.targetPath());
    char line[64];
    std::snprintf(line, sizeof line, "press %d %ld %ld", n, (button.left + button.right) / 2,
                  (button.top + button.bottom) / 2);
    Say(line);
    CaptureWindows w;
    ASSERT_TRUE(WaitForOverlay(&w)) << "no capture after the click";
    ASSERT_TRUE(WaitForRest(w));
    std::snprintf(line, sizeof line, "ready %d", n);
    Say(line);
    const bool ended = WaitForCaptureEnd(w);
    if (!ended) PostMessageW(w.capture, WM_CLOSE, 0, 0);
    ASSERT_TRUE(ended) << "the release did not end the capture";
    EXPECT_TRUE(WaitUntil([&] {
      const FILETIME now = WrittenAt(program.targetPath());
      return CompareFileTime(&now, &before) != 0 && SizeIs10By10(PlainRead(program.targetPath()));
    })) << "目标图.bmp was not rewritten with the selection";
    const CaptureWindows left = FindCaptureWindows();
    EXPECT_FALSE(left.capture || left.overlay || left.guide) << "capture windows left";
    std::snprintf(line, sizeof line, "captured %d", n);
    Say(line);
  }
}

}  // namespace
}  // namespace qv::test
