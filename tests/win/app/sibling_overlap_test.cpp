// The windows of the built program's main form as the screen has them: no two shown
// children of one window overlap, wherever they sit. Read from the real windows, so a
// control put onto its neighbour shows whatever the layout table says.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/wait_until.h"
#include "tests/win/app/built_program.h"
#include "tests/win/app/session_dpi.h"

namespace qv::test {
namespace {

struct Shown {
  HWND window;
  RECT rect;  // in the parent's client area
};

std::string classOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string described(HWND window, const RECT& rect) {
  return std::to_string(GetDlgCtrlID(window)) + " (" + std::to_string(rect.left) + ", " + std::to_string(rect.top) +
         ") " + std::to_string(rect.right - rect.left) + " x " + std::to_string(rect.bottom - rect.top);
}

// Each pair of overlapping shown children of parent and of every window below it, described.
void collectOverlaps(HWND parent, std::vector<std::string>& overlaps) {
  std::vector<Shown> shown;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    collectOverlaps(child, overlaps);
    // A hidden window takes no room on the screen: the timers live on hidden windows whose
    // bounds are only stored.
    if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    shown.push_back({child, rect});
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      RECT common{};
      if (IntersectRect(&common, &shown[i].rect, &shown[j].rect)) {
        overlaps.push_back("in " + classOf(parent) + " " + std::to_string(GetDlgCtrlID(parent)) + ": " +
                           described(shown[i].window, shown[i].rect) + " overlaps " +
                           described(shown[j].window, shown[j].rect));
      }
    }
  }
}

// Runs at each DPI, in the session at that DPI (tests/win/app/CMakeLists.txt).
TEST(QuorvelaWindowTree, NoTwoShownSiblingsOverlap) {
  measureInPhysicalPixels();
  const BuiltProgram run(L"siblings" + std::to_wstring(sessionDpi()), {.watchPage = true, .toControlCentre = true});
  ASSERT_TRUE(run.ready());
  // Once the control centre has slid into place.
  EXPECT_TRUE(WaitUntil([&] {
    const auto events = run.pageEvents();
    return !events.empty() && events.back() == "left 0";
  }));
  std::vector<std::string> overlaps;
  collectOverlaps(run.form(), overlaps);
  for (const std::string& overlap : overlaps) ADD_FAILURE() << overlap << " at " << sessionDpi() << " DPI";
}

}  // namespace
}  // namespace qv::test
