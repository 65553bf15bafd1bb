#pragma once
// What a drawing board shows when its picture lies over a backdrop at a constant opacity,
// computed as a system that composes layered windows would show it: for a system that may
// leave a window's opacity uncomposed.
#include <windows.h>

#include <cstdint>

#include "library/capture_core/board_content.h"
#include "library/win/capture/runtime/gdi_calls.h"

namespace pixfarrow::capture {

// 32-bit top-down pixels, 0x00RRGGBB, in a DIB section selected into a memory DC of its own.
class DibCanvas {
 public:
  DibCanvas(int width, int height);  // without pixels when GDI refuses
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  explicit operator bool() const { return pixels_ != nullptr; }
  HDC dc() const { return dc_.get(); }
  std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }

 private:
  DeclaredGdi::MemoryDc dc_;
  DeclaredGdi::Bitmap bitmap_;
  DeclaredGdi::Selection selection_;  // declared last: undone first
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
};

class ComposedView {
 public:
  // Copies width x height pixels of the backdrop from (0, 0) of `backdrop`.
  ComposedView(HDC backdrop, int width, int height, int alpha);
  ComposedView(const ComposedView&) = delete;
  ComposedView& operator=(const ComposedView&) = delete;

  // Shows `area` of the board's picture (in `board`) at the same place in `target`, laid
  // over the backdrop; beyond the backdrop, or where GDI refused the pixels, as it is.
  void Show(HDC target, HDC board, const PixelRect& area);

 private:
  int width_;
  int height_;
  int alpha_;
  DibCanvas backdrop_;
  DibCanvas work_;
};

}  // namespace pixfarrow::capture
