// The capture's arithmetic: the drag rectangle, the fade, the slide and the picture fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "library/capture_core/capture_motion.h"
#include "library/capture_core/capture_state.h"

namespace {

using namespace pixfarrow::capture;

// These are the frozen screen's size for every Started state; the clamping cases expect right and
// bottom edges to stop at these values.
constexpr std::int32_t kScreenW = 800;
constexpr std::int32_t kScreenH = 600;

// Gives a state as it is once a capture has begun on the 800 x 600 screen, before any press.
CaptureState Started() {
  CaptureState s;
  s.OnCaptureStarted(kScreenW, kScreenH);
  return s;
}

// down is the press point and move the last pointer position; rect is what OnPointerMoved should
// fill in, and w and h what SelW and SelH should hold.
struct DragCase {
  const char* what;
  CapturePoint down, move;
  SelectionRect rect;
  std::int32_t w, h;
};

TEST(CaptureState, DragRectangleIsTheSameFromEitherCorner) {
  const DragCase cases[] = {
      {"down-right", {10, 10}, {20, 20}, {10, 10, 20, 20}, 10, 10},
      {"up-left", {20, 20}, {10, 10}, {10, 10, 20, 20}, 10, 10},
      {"up-right", {10, 20}, {20, 10}, {10, 10, 20, 20}, 10, 10},
      {"straight line", {5, 7}, {30, 7}, {5, 7, 30, 7}, 25, 0},
      {"back to the start", {8, 9}, {8, 9}, {8, 9, 8, 9}, 0, 0},
  };
  for (const auto& c : cases) {
    CaptureState s = Started();
    s.OnButtonDown(c.down.x, c.down.y);
    SelectionRect drawn;
    // Each case first passes through the point 40 pixels right of the press, so the expected
    // rectangle must come from the last move alone. For the straight line from (5,7) that detour
    // is (45,7), and the move to (30,7) must still give {5,7,30,7}.
    if (c.move != CapturePoint{c.down.x + 40, c.down.y}) s.OnPointerMoved(c.down.x + 40, c.down.y, &drawn);
    // ASSERT stops the case on false, rather than comparing a rectangle that was never written.
    ASSERT_TRUE(s.OnPointerMoved(c.move.x, c.move.y, &drawn)) << c.what;
    EXPECT_EQ(drawn, c.rect) << c.what;
    // The kept selection already follows the last move before release: the top-left is the minimum
    // of press and pointer, and the size is the absolute difference. For example, up-right (10,20)
    // to (20,10) gives (10,10), 10 by 10.
    EXPECT_EQ(s.SelMinX, c.rect.left) << c.what;
    EXPECT_EQ(s.SelMinY, c.rect.top) << c.what;
    EXPECT_EQ(s.SelW, c.w) << c.what;
    EXPECT_EQ(s.SelH, c.h) << c.what;
  }
}

// A pointer that leaves the frozen screen (onto another monitor) selects up to its edge, on
// the rectangle drawn and the one copied at the release.
TEST(CaptureState, DragEndingBeyondTheScreenStopsAtItsEdge) {
  // Each end is clamped to the screen before the rectangle is formed: right of (790,10) to
  // (840,30) becomes (800,30), which is 10 wide and 20 high. INT32_MIN on both axes is expected to
  // stop at (0,0).
  const DragCase cases[] = {
      {"left of", {10, 10}, {-20, 30}, {0, 10, 10, 30}, 10, 20},
      {"above", {10, 10}, {30, -25}, {10, 0, 30, 10}, 20, 10},
      {"right of", {790, 10}, {kScreenW + 40, 30}, {790, 10, kScreenW, 30}, 10, 20},
      {"below", {10, 590}, {30, kScreenH + 15}, {10, 590, 30, kScreenH}, 20, 10},
      {"beyond a corner", {780, 580}, {kScreenW + 99, kScreenH + 99}, {780, 580, kScreenW, kScreenH}, 20, 20},
      {"far beyond", {5, 5}, {INT32_MIN, INT32_MIN}, {0, 0, 5, 5}, 5, 5},
  };
  for (const auto& c : cases) {
    CaptureState s = Started();
    s.OnButtonDown(c.down.x, c.down.y);
    SelectionRect drawn;
    // Here there is no earlier move, so the first move after the press must already draw.
    ASSERT_TRUE(s.OnPointerMoved(c.move.x, c.move.y, &drawn)) << c.what;
    EXPECT_EQ(drawn, c.rect) << c.what;
    s.OnButtonUp();
    EXPECT_EQ(s.SelMinX, c.rect.left) << c.what;
    EXPECT_EQ(s.SelMinY, c.rect.top) << c.what;
    EXPECT_EQ(s.SelW, c.w) << c.what;
    EXPECT_EQ(s.SelH, c.h) << c.what;
  }
}

TEST(CaptureState, PressWithoutMoveOnASmallerScreenCutsTheKeptRectangle) {
  CaptureState s = Started();
  s.OnButtonDown(700, 500);
  // With a null rectangle the move still updates the kept selection: (700,500), 80 by 60.
  s.OnPointerMoved(780, 560, nullptr);
  s.OnButtonUp();
  s.OnCaptureStarted(740, 540);
  // A press and release with no move keeps the rectangle but cuts it to the new 740 x 540 screen:
  // 740 - 700 = 40 and 540 - 500 = 40.
  s.OnButtonDown(5, 5);
  s.OnButtonUp();
  EXPECT_EQ(s.SelMinX, 700);
  EXPECT_EQ(s.SelMinY, 500);
  EXPECT_EQ(s.SelW, 40);
  EXPECT_EQ(s.SelH, 40);
}

TEST(CaptureState, MovesOutsideADragAndPressWithoutMoveKeepThePreviousRectangle) {
  CaptureState s = Started();
  // A marker value, so that an untouched rectangle shows.
  SelectionRect drawn{1, 2, 3, 4};
  EXPECT_FALSE(s.OnPointerMoved(50, 50, &drawn));
  EXPECT_EQ(drawn, (SelectionRect{1, 2, 3, 4}));
  EXPECT_EQ(s.SelW, 0) << "all zero before the first drag";

  s.OnButtonDown(10, 10);
  // The drag from (10,10) to (30,25) is 20 by 15, the values checked after the later press.
  s.OnPointerMoved(30, 25, &drawn);
  s.OnButtonUp();
  // After the release, moves no longer draw.
  EXPECT_FALSE(s.OnPointerMoved(99, 99, nullptr));
  s.OnCaptureStarted(kScreenW, kScreenH);
  s.OnButtonDown(70, 70);  // a press and release with no move in between
  s.OnButtonUp();
  EXPECT_EQ(s.SelMinX, 10);
  EXPECT_EQ(s.SelMinY, 10);
  EXPECT_EQ(s.SelW, 20);
  EXPECT_EQ(s.SelH, 15);
}

TEST(CaptureMotion, FadeEndsAt120) {
  EXPECT_EQ(FadeAlpha(1), 3);
  EXPECT_EQ(FadeAlpha(kFadeSteps), 120);
}

TEST(CaptureMotion, SlideComesToRestWithin14PixelsOfTheEdge) {
  // From wholly right of the screen to its right edge is twice the guide's width, in steps of
  // 15: the guide of 787 pixels takes 105 steps and stops 1 pixel short.
  struct Case {
    std::int32_t guideWidth, steps, gap;
  };
  // The same rule gives the other two cases: 781 needs 1562 pixels, so 104 steps cover 1560 and
  // the 105th passes the edge by 13; 780 needs exactly 1560, so it rests on the edge after 104
  // steps.
  for (const Case c : {Case{787, 105, 1}, Case{781, 105, 13}, Case{780, 104, 0}}) {
    for (std::int32_t screen : {640, 800, 1024, 1280, 1366, 1920, 2561}) {
      SCOPED_TRACE(std::to_string(c.guideWidth) + " on " + std::to_string(screen));
      std::int32_t left = GuideStartLeft(screen, c.guideWidth);
      EXPECT_EQ(left, screen + c.guideWidth);
      int steps = 0;
      // The loop stops when NextSlideLeft returns an empty optional, which leaves left at the
      // resting position and steps at the number of moves.
      while (auto next = NextSlideLeft(left, c.guideWidth, screen)) {
        left = *next;
        ++steps;
      }
      // A positive gap means the guide's right edge rests left of the screen's right edge.
      EXPECT_EQ(screen - (left + c.guideWidth), c.gap);
      EXPECT_EQ(steps, c.steps);
    }
  }
  EXPECT_FALSE(NextSlideLeft(213, 787, 1000)) << "right edge exactly on the screen's edge stops";
}

TEST(CaptureMotion, PictureFitsInsideTheBoxKeepingItsShape) {
  struct Case {
    std::int32_t pw, ph, bw, bh;
    FitRect want;
  } cases[] = {
      {518, 518, 400, 400, {0, 0, 400, 400}},
      {200, 100, 400, 400, {0, 100, 400, 200}},
      {100, 400, 400, 400, {150, 0, 100, 400}},
      {0, 518, 400, 400, {}},
  };
  // The expected values scale by the smaller ratio of box to picture and centre the result. 200 x
  // 100 in 400 x 400 scales by 2 to 400 x 200 at y (400 - 200) / 2 = 100, and 100 x 400 stays at
  // its size at x 150. A zero width gives an all-zero FitRect.
  for (const auto& c : cases) EXPECT_EQ(FitPicture(c.pw, c.ph, c.bw, c.bh), c.want) << c.pw << "x" << c.ph;
}

}  // namespace
