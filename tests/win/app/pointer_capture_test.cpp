// The capture of the built program with the built library, driven by the pointer through
// tests/win/capture/pointer_drag_test.sh (xdotool or SendInput), as a user drives it, once
// and again (pointer_capture_steps.h).
#include <gtest/gtest.h>

#include "app/core/control_centre/control_centre_design.h"
#include "tests/win/app/built_program.h"
#include "tests/win/app/pointer_capture_steps.h"

namespace qv::test {
namespace {

constexpr int kCaptures = 2;

TEST(ProgramCaptureByPointer, EveryReleaseEndsItsCapture) {
  const BuiltProgram program(L"pointer_capture", {.builtLibrary = true, .toControlCentre = true});
  ASSERT_TRUE(program.started());
  for (int n = 1; n <= kCaptures; ++n) {
    SCOPED_TRACE(n);
    const std::string failed =
        SpeakOneCapture(n, program.control(quorvela::control_centre::kCaptureTargetButton), program.targetPath());
    ASSERT_TRUE(failed.empty()) << failed;
  }
}

}  // namespace
}  // namespace qv::test
