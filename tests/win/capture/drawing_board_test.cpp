// A drawing board's picture read back from its persistent bitmap, while the board goes on
// drawing into that bitmap.
#include "library/win/capture/runtime/drawing_board.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/capture_result_text.h"
#include "library/capture_core/overlay_composition.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/screen_pixels.h"
#include "tests/win/capture/captured_image.h"

namespace {

using pixfarrow::capture::BoardStyle;
using pixfarrow::capture::DrawingBoard;

// At returns colours as 0xRRGGBB, with red in bits 16 to 23, so a board drawn with RGB(255, 0, 0)
// reads back as kRed. RGB itself puts red in the low byte of a COLORREF.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// A window to hold the board, hidden unless asked; a hidden board keeps its picture all the
// same.
class Holder {
 public:
  // With visible left at 0 the window is created hidden. The rectangle gives both place and size:
  // {200, 200, 360, 320} makes a 160 x 120 window at (200, 200).
  explicit Holder(DWORD visible = 0, RECT where = {0, 0, 40, 40}) {
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN | visible, where.left,
                              where.top, where.right - where.left, where.bottom - where.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  ~Holder() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// Hands the file's bytes to the reader used for capture results, which takes their address and
// length as two 32-bit integers.
qv::test::CapturedImage Read(const qv::BmpFileBytes& file) {
  return qv::test::CapturedImageAt(
      {static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(file.data())), static_cast<std::int32_t>(file.size())});
}

TEST(DrawingBoard, ImageBytesShowWhatWasDrawnAndTheBoardDrawsOnAfterEachRead) {
  Holder holder;
  ASSERT_NE(holder.get(), nullptr);
  auto board = DrawingBoard::Create(holder.get(), L"board", RECT{0, 0, 8, 6},
                                    BoardStyle{.background = RGB(255, 0, 0), .visible = false});
  ASSERT_NE(board, nullptr);

  // A new board is read before anything is drawn: its background already fills it, checked at (0,
  // 0) and at (7, 5), the last pixel of the 8 x 6 board.
  const qv::BmpFileBytes first = board->ImageBytes();
  const auto a = Read(first);
  ASSERT_EQ(a.width, 8);
  ASSERT_EQ(a.height, 6);
  EXPECT_EQ(a.At(0, 0), kRed);
  EXPECT_EQ(a.At(7, 5), kRed);

  // Drawn after a read: the bitmap is back in the board's DC.
  board->SetBackgroundColour(RGB(0, 0, 255));
  // Clear fills the picture with the colour just set, so the second read must show blue at both
  // corners where the first showed red.
  board->Clear();
  const qv::BmpFileBytes second = board->ImageBytes();
  const auto b = Read(second);
  EXPECT_EQ(b.At(0, 0), kBlue);
  EXPECT_EQ(b.At(7, 5), kBlue);

  board->SetBackgroundColour(RGB(0, 255, 0));
  board->Clear();
  // A third round, read at an inner pixel, shows the board still draws after two reads.
  EXPECT_EQ(Read(board->ImageBytes()).At(3, 3), kGreen);
}

TEST(DrawingBoard, ABoardWithoutAreaGivesNoBytes) {
  Holder holder;
  auto board = DrawingBoard::Create(holder.get(), L"board", RECT{0, 0, 8, 6}, BoardStyle{});
  ASSERT_NE(board, nullptr);
  // A width of 0 leaves the board with no area, and the read then gives empty bytes rather than an
  // image. Placing it again at 3 x 2 gives a readable picture 3 wide.
  board->Place(0, 0, 0, 5);
  EXPECT_TRUE(board->ImageBytes().empty());
  board->Place(0, 0, 3, 2);
  EXPECT_EQ(Read(board->ImageBytes()).width, 3);
}

// Takes every message queued for this thread without waiting, so that paints the drawing has asked
// for are handled before the window's pixels are read.
void DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// A board laid over a backdrop shows, after every move of a drag (a clear and a rectangle,
// as the overlay draws them), its picture composed over the backdrop's everywhere: nothing of
// an earlier rectangle stays, nothing new is missing.
TEST(DrawingBoard, ABoardLaidOverABackdropShowsItsPictureComposedAfterEveryMove) {
  constexpr int kW = 160, kH = 120;
  // Shown and placed at (200, 200) with the boards' size, so that its pixels can be read back from
  // the window.
  Holder holder(WS_VISIBLE, RECT{200, 200, 200 + kW, 200 + kH});
  ASSERT_NE(holder.get(), nullptr);
  // The backdrop stays hidden; only its picture is used, as the layer under the top board.
  auto backdrop = DrawingBoard::Create(holder.get(), L"backdrop", RECT{0, 0, kW, kH}, BoardStyle{.visible = false});
  auto top = DrawingBoard::Create(holder.get(), L"top", RECT{0, 0, kW, kH},
                                  BoardStyle{.background = RGB(0, 0, 0),
                                             .penColour = RGB(0, 136, 255),
                                             .penWidth = 3,
                                             .patternColour = RGB(236, 236, 236)});
  ASSERT_TRUE(backdrop && top);
  // Every pixel gets its own colour, so a pixel taken from the wrong place is counted. At (10, 5):
  // red 30, green 10, blue 10 ^ 5 = 15, giving 0x1E0A0F.
  backdrop->SetBackgroundPicture(qv::test::MakeBmp24(kW, kH, [](int x, int y) {
    return static_cast<std::uint32_t>((x * 3) << 16 | (y * 2) << 8 | ((x ^ y) & 0xFF));
  }));
  const qv::BmpFileBytes backdropFile = backdrop->ImageBytes();
  // The backdrop is not drawn again, so this one read serves as the lower layer for every move.
  const auto under = Read(backdropFile);
  // The expected pixels below are composed with the same function and the same alpha.
  top->ComposeOver(*backdrop, pixfarrow::capture::kOverlayAlpha);

  // The fixed seed makes all 40 moves the same on each run. The range reaches 10 pixels past each
  // edge, so some rectangles run off the board.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> x(-10, kW + 10), y(-10, kH + 10);
  for (int move = 0; move < 40; ++move) {
    const int px = x(random), py = y(random);
    top->Clear();
    // The rectangle spans the fixed corner (70, 50) and the drawn point, ordered by min and max.
    // The point (30, 90) gives (30, 50) to (70, 90).
    top->Rectangle(std::min(70, px), std::min(50, py), std::max(70, px), std::max(50, py));
    DispatchPending();
    // Pending paints are dispatched first; UpdateWindow then paints any region still invalid
    // before the window is read.
    UpdateWindow(top->window());
    const qv::BmpFileBytes file = top->ImageBytes();
    const auto over = Read(file);
    const std::vector<COLORREF> shown = qv::test::WindowPixels(top->window(), RECT{0, 0, kW, kH});
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kW * kH));
    int wrong = 0;
    for (int row = 0; row < kH; ++row)
      for (int col = 0; col < kW; ++col) {
        // Each expected pixel is the top board's pixel composed over the backdrop's. ComposeOver
        // writes the result into want.
        const std::uint32_t below = under.At(col, row);
        std::uint32_t want = over.At(col, row);
        pixfarrow::capture::ComposeOver(&below, &want, 1, pixfarrow::capture::kOverlayAlpha);
        const COLORREF seen = shown[static_cast<std::size_t>(row) * kW + col];
        // want is 0xRRGGBB and is repacked with RGB to compare with the window's COLORREF; each
        // differing pixel adds one.
        wrong += RGB(want >> 16, (want >> 8) & 0xFF, want & 0xFF) != seen;
      }
    ASSERT_EQ(wrong, 0) << "move " << move << " to (" << px << ", " << py << ")";
  }
}

}  // namespace
