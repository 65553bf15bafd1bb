// What of a drawing board needs redrawing, checked against a picture drawn pixel by pixel:
// the pen reaches `reach` pixels either side of a rectangle's outline, the pattern inside
// depends on the pixel's place alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "library/capture_core/board_content.h"

namespace {

using namespace pixfarrow::capture;

constexpr std::int32_t kW = 48, kH = 40, kReach = 3;

bool Inside(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A board and its content, drawn alike.
struct Board {
  std::vector<int> pixels = std::vector<int>(kW * kH, 0);
  BoardContent content{kReach};

  void Clear() {
    pixels.assign(pixels.size(), 0);
    content.Cleared();
  }
  void Rectangle(const PixelRect& r) {
    for (std::int32_t y = 0; y < kH; ++y)
      for (std::int32_t x = 0; x < kW; ++x) {
        if (Inside(Inflate(r, -kReach), x, y))
          pixels[y * kW + x] = 1 + (x + y) % 2;  // the pattern
        else if (Inside(Inflate(r, kReach), x, y))
          pixels[y * kW + x] = 3 + (x * 7 + y) % 3;  // whatever the pen leaves near its outline
      }
    content.RectangleDrawn(r);
  }
  void Picture(const PixelRect& area, int seed) {
    for (std::int32_t y = 0; y < kH; ++y)
      for (std::int32_t x = 0; x < kW; ++x)
        if (Inside(area, x, y)) pixels[y * kW + x] = 6 + (x * seed + y) % 5;
    content.ChangedWithin(area);
  }
};

// Every pixel that differs lies in one of the areas to redraw, and every pixel off the
// background in the bounds.
void ExpectCovered(const Board& before, const Board& after, const std::string& what) {
  const std::vector<PixelRect> areas = Differences(before.content, after.content);
  int missed = 0, stray = 0;
  for (std::int32_t y = 0; y < kH; ++y)
    for (std::int32_t x = 0; x < kW; ++x) {
      const int i = y * kW + x;
      bool covered = false;
      for (const PixelRect& r : areas) covered = covered || Inside(r, x, y);
      if (before.pixels[i] != after.pixels[i] && !covered) ++missed;
      if (after.pixels[i] != 0 && !Inside(after.content.Bounds(), x, y)) ++stray;
    }
  EXPECT_EQ(missed, 0) << what << ": changed pixels outside the areas to redraw";
  EXPECT_EQ(stray, 0) << what << ": drawn pixels outside the bounds";
}

TEST(BoardContent, RedrawAreasHoldEveryChangedPixelOfAMove) {
  struct Case {
    const char* what;
    PixelRect from, to;
  } cases[] = {
      {"growing", {10, 10, 20, 18}, {10, 10, 26, 21}},
      {"shrinking", {10, 10, 26, 21}, {10, 10, 20, 18}},
      {"shifted", {5, 6, 30, 25}, {9, 4, 34, 23}},
      {"apart", {2, 2, 10, 10}, {30, 25, 44, 36}},
      {"thinner than the pen", {10, 10, 12, 30}, {10, 10, 14, 30}},
      {"without area", {20, 20, 20, 20}, {20, 20, 20, 26}},
      {"past the board's edges", {-5, -5, 20, 20}, {30, 30, 60, 55}},
  };
  for (const auto& c : cases) {
    Board before;
    before.Rectangle(c.from);
    Board after = before;
    after.Clear();
    after.Rectangle(c.to);
    ExpectCovered(before, after, c.what);
  }
}

TEST(BoardContent, AMoveRedrawsThePenStripsAndNotTheInsideBothShare) {
  BoardContent before(kReach), after(kReach);
  before.RectangleDrawn({10, 10, 30, 30});
  after.RectangleDrawn({10, 10, 32, 30});
  std::int64_t area = 0;
  for (const PixelRect& r : Differences(before, after)) area += (r.right - r.left) * (r.bottom - r.top);
  // Two pen frames of 26 x 26 and 28 x 26 around the shared inside of 14 x 14.
  EXPECT_EQ(area, (26 * 26 - 14 * 14) + (28 * 26 - 14 * 14));
  EXPECT_TRUE(Differences(after, after).empty()) << "nothing moved";
}

TEST(BoardContent, AnythingElseRedrawsTheBoundsOfBoth) {
  struct Case {
    const char* what;
    void (*draw)(Board&);
  } cases[] = {
      {"a picture", [](Board& b) { b.Picture({3, 4, 20, 15}, 3); }},
      {"two rectangles", [](Board& b) {
         b.Rectangle({4, 4, 12, 12});
         b.Rectangle({20, 8, 40, 30});
       }},
      {"a rectangle over a picture", [](Board& b) {
         b.Picture({0, 0, kW, kH}, 5);
         b.Rectangle({6, 6, 16, 16});
       }},
      {"cleared", [](Board& b) { b.Clear(); }},
  };
  for (const auto& from : cases)
    for (const auto& to : cases) {
      Board before;
      before.Rectangle({8, 9, 22, 19});
      from.draw(before);
      Board after = before;
      after.Clear();
      to.draw(after);
      ExpectCovered(before, after, std::string(from.what) + " then " + to.what);
    }
}

// A drag of many moves in any direction, each a clear and a rectangle, as the overlay
// draws them.
TEST(BoardContent, EveryMoveOfARandomDragIsCovered) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> x(-4, kW + 4), y(-4, kH + 4);
  const std::int32_t startX = 20, startY = 17;
  Board shown;
  for (int move = 0; move < 300; ++move) {
    const std::int32_t px = x(random), py = y(random);
    Board next = shown;
    next.Clear();
    next.Rectangle({std::min(startX, px), std::min(startY, py), std::max(startX, px), std::max(startY, py)});
    ExpectCovered(shown, next, "move " + std::to_string(move));
    shown = next;
  }
}

}  // namespace
