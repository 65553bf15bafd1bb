/*
 * Copies the backdrop into a 32-bit DIB once; each Show then copies the asked-for area of the
 * board's picture into a second DIB, blends it over the backdrop row by row with ComposeOver, and
 * blits the result to the target. Parts of the area beyond the backdrop are copied as they are. So
 * is the whole area when either DIB has no pixels.
 */
#include "library/win/capture/runtime/composed_view.h"

#include <utility>

#include "library/capture_core/overlay_composition.h"

namespace pixfarrow::capture {
namespace {

void Copy(HDC target, HDC source, const PixelRect& r) {
  gdi::BitBlt(target, r.left, r.top, r.right - r.left, r.bottom - r.top, source, r.left, r.top, SRCCOPY);
}

}  // namespace

DibCanvas::DibCanvas(int width, int height) {
  // A non-positive size leaves the canvas without pixels, so operator bool is false and
  // ComposedView copies plainly.
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  // The negative height makes the DIB top-down, so Row(y) counts from the top. At 32 bits each row
  // is exactly width words, with no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const DeclaredGdi::WindowDc screen(nullptr);
  void* bits = nullptr;
  DeclaredGdi::Bitmap bitmap(win::Declared<win::api::CreateDIBSection>()(screen.get(), &info, DIB_RGB_COLORS, &bits,
                                                                        nullptr, 0));
  DeclaredGdi::MemoryDc dc = DeclaredGdi::memoryDcFor(screen.get());
  // Returning here leaves pixels_ null; the locals free whatever was made.
  if (!bitmap || !bits || !dc) return;
  DeclaredGdi::Selection selection(dc.get(), bitmap.get());
  if (!selection) return;
  dc_ = std::move(dc);
  bitmap_ = std::move(bitmap);
  selection_ = std::move(selection);
  pixels_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
}

ComposedView::ComposedView(HDC backdrop, int width, int height, int alpha)
    : width_(width), height_(height), alpha_(alpha), backdrop_(width, height), work_(width, height) {
  if (backdrop_) Copy(backdrop_.dc(), backdrop, {0, 0, width, height});
}

void ComposedView::Show(HDC target, HDC board, const PixelRect& area) {
  const PixelRect all{0, 0, width_, height_};
  // With a 100 x 100 backdrop, an area {-10, 0, 50, 50} composes {0, 0, 50, 50}, and Outside
  // copies the strip from -10 to 0 plainly.
  const PixelRect composed = backdrop_ && work_ ? Intersect(area, all) : PixelRect{};
  for (const PixelRect& plain : Outside(area, composed)) Copy(target, board, plain);
  if (composed.Empty()) return;
  Copy(work_.dc(), board, composed);
  gdi::GdiFlush();  // GDI's batch lands before the pixels are read
  const int width = composed.right - composed.left;
  for (int y = composed.top; y < composed.bottom; ++y)
    ComposeOver(backdrop_.Row(y) + composed.left, work_.Row(y) + composed.left, static_cast<std::size_t>(width), alpha_);
  Copy(target, work_.dc(), composed);
}

}  // namespace pixfarrow::capture
