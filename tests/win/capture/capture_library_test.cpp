// The capture through the built Pixfarrow.dll, driven as a pointer on a second monitor
// drives it: the board that holds the mouse gets moves and the release beyond the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/capture_result_text.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/capture/captured_image.h"
#include "tests/win/capture/pattern_window.h"
#include "tests/win/library/pixfarrow_dll.h"

namespace {

using qv::test::CaptureWindows;
using qv::test::PatternWindow;

TEST(CaptureThroughTheLibrary, DragPastTheLeftEdgeStopsAtTheEdge) {
  const PatternWindow pattern;
  ASSERT_TRUE(pattern.shown());
  qv::test::PixfarrowDll dll;
  const auto jqmbt = dll.Export<qv::test::JqmbtFn>("JQMBT");
  ASSERT_NE(jqmbt, nullptr);

  const std::int32_t address = qv::test::WhileDriving([&] { return jqmbt(); }, [] {
    CaptureWindows w;
    if (qv::test::WaitForOverlay(&w) && qv::test::WaitForRest(w))
      qv::test::PostDrag(w.topBoard, {{10, 10}, {{-30, 30}}});
    else if (w.capture)
      PostMessageW(w.capture, WM_CLOSE, 0, 0);
  });

  const auto where = qv::ParseCaptureResultText(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(address)));
  ASSERT_TRUE(where);
  const qv::test::CapturedImage img = qv::test::CapturedImageAt(*where);
  ASSERT_EQ(img.width, 10) << "the selection reaches past the frozen screen";
  ASSERT_EQ(img.height, 20);
  int wrong = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x)
      if (img.At(x, y) != PatternWindow::At(x, 10 + y)) ++wrong;
  EXPECT_EQ(wrong, 0) << "pixels differing from the screen from (0, 10)";
}

}  // namespace
