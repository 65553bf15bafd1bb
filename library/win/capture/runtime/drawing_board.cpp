/*
 * Runs a child window whose picture lives in a BoardSurface bitmap. Drawing calls paint into the
 * bitmap, record in content_ what they drew, and pass the changed area to Changed. Without a
 * composed view, the change is blitted to the window at once. After ComposeOver, changes wait for
 * a self-posted kShowChanges, and then only what differs between shown_ and content_ is composed
 * and shown. Mouse messages go to the callback members, with the mouse captured from button down
 * to button up.
 */
#include "library/win/capture/runtime/bound_window.h"
#include "library/win/capture/runtime/drawing_board.h"

#include <windowsx.h>

#include <algorithm>

#include "library/win/capture/runtime/class_registry.h"
#include "library/win/capture/runtime/dib_bytes.h"
#include "library/win/capture/runtime/runtime_module.h"

namespace pixfarrow::capture {
namespace {

constexpr wchar_t kClass[] = L"PixfarrowDrawingBoard";
// Posted to itself by a board laid over a backdrop: show what changed since it last showed.
constexpr UINT kShowChanges = WM_APP + 0x110;

// Every other pixel of the 8 x 8 pattern carries the colour; the rest stays black.
HBRUSH CreateCheckerBrush(COLORREF colour) {
  // Packed DIB laid out as CreateDIBPatternBrushPt reads it: the header, a two-entry colour table,
  // then one DWORD per row, since each 8-pixel 1-bit row is padded to 32 bits.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
    DWORD rows[8];
  } dib{};
  dib.header.biSize = sizeof dib.header;
  dib.header.biWidth = 8;
  dib.header.biHeight = 8;
  dib.header.biPlanes = 1;
  dib.header.biBitCount = 1;
  // RGBQUAD holds blue, green, red. Entry 0 stays zero (black) from the value initialisation.
  dib.colours[1] = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
  // The two bit patterns are each other's complement, so alternating them by row shifts the set
  // pixels by one on each line, giving a checkerboard.
  for (int y = 0; y < 8; ++y) dib.rows[y] = (y % 2) ? 0xAA : 0x55;
  return CreateDIBPatternBrushPt(&dib, DIB_RGB_COLORS);
}

}  // namespace

DrawingBoard::DrawingBoard(const BoardStyle& style)
    : style_(style), content_(style.penWidth), shown_(style.penWidth) {}

DrawingBoard::~DrawingBoard() {
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

std::unique_ptr<DrawingBoard> DrawingBoard::Create(HWND parent, const wchar_t* name, RECT where,
                                                   const BoardStyle& style) {
  RegisterRuntimeClass(kClass, &BoundWindowProcedure<DrawingBoard>);
  std::unique_ptr<DrawingBoard> board(new DrawingBoard(style));
  board->pen_.reset(CreatePen(PS_SOLID, style.penWidth, style.penColour));
  board->brush_.reset(CreateCheckerBrush(style.patternColour));
  const DWORD visible = style.visible ? WS_VISIBLE : 0;
  CreateWindowExW(0, kClass, name, WS_CHILD | WS_CLIPSIBLINGS | visible, where.left, where.top,
                  where.right - where.left, where.bottom - where.top, parent, nullptr, RuntimeModule(),
                  board.get());
  // A board whose window was not created is dropped, and the caller gets null.
  if (!board->window_) return nullptr;
  // The bitmap takes the window's initial size, filled with the style's background.
  board->surface_.Resize(where.right - where.left, where.bottom - where.top, style.background);
  return board;
}

LRESULT DrawingBoard::Handle(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_ERASEBKGND:
      // Erasing is skipped: WM_PAINT covers the whole update area from the bitmap anyway.
      return 1;
    case WM_PAINT: {
      const qv::win::PaintDc paint(window_);
      const RECT& area = paint.paint().rcPaint;
      if (view_)
        view_->Show(paint.get(), surface_.dc(), {area.left, area.top, area.right, area.bottom});
      else
        gdi::BitBlt(paint.get(), area.left, area.top, area.right - area.left, area.bottom - area.top, surface_.dc(),
                    area.left, area.top, SRCCOPY);
      return 0;
    }
    case kShowChanges:
      // The flag is cleared before showing, so a change made after this point posts a new request.
      showPending_ = false;
      ShowChanges();
      return 0;
    case WM_SETCURSOR:
      // Only over the client area; elsewhere the default handling picks the cursor.
      if (style_.crossCursor && LOWORD(lp) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_CROSS));
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN:
      // Capturing keeps moves and the button-up coming to the board while the pointer leaves it
      // mid-drag.
      SetCapture(window_);
      if (onLeftDown) onLeftDown(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      return 0;
    case WM_MOUSEMOVE:
      if (onMouseMove) onMouseMove(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == window_) ReleaseCapture();
      if (onLeftUp) onLeftUp();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wp, lp);
}

void DrawingBoard::Place(int x, int y, int width, int height) {
  // The bitmap is resized before the window, so the paint that the invalidation brings reads a
  // bitmap of the new size.
  surface_.Resize(width, height, style_.background);
  SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingBoard::SetBackgroundColour(COLORREF colour) {
  style_.background = colour;
  // The bitmap is not refilled here. Marking it all changed makes the next Clear fill the whole
  // picture with the new colour.
  content_.ChangedWithin(All());  // the whole picture may now differ from its background
}

void DrawingBoard::SetBackgroundPicture(const qv::BmpFileBytes& picture) {
  DrawBmpFileBytes(surface_.dc(), picture);
  content_.ChangedWithin(All());
  Changed(All());
}

void DrawingBoard::Clear() {
  // Beyond what was drawn since the last clear, the picture is its background already.
  const PixelRect drawn = Intersect(content_.Bounds(), All());
  if (!drawn.Empty()) {
    const RECT r{drawn.left, drawn.top, drawn.right, drawn.bottom};
    DeclaredGdi::Brush brush(gdi::CreateSolidBrush(style_.background));
    gdi::FillRect(surface_.dc(), &r, brush.get());
  }
  content_.Cleared();
  // When nothing was drawn, the area is empty: ShowRegion then does nothing, though a composed
  // board still posts a show.
  Changed(drawn);
}

void DrawingBoard::Rectangle(int left, int top, int right, int bottom) {
  HDC dc = surface_.dc();
  DeclaredGdi::Selection pen(dc, pen_.get());
  DeclaredGdi::Selection brush(dc, brush_.get());
  // The pen overwrites whatever lies beneath, whatever raster operation the DC held before.
  SetROP2(dc, R2_COPYPEN);
  ::Rectangle(dc, left, top, right, bottom);
  // The corners may come in either order: (50, 40, 10, 20) gives the outline {10, 20, 50, 40}.
  const PixelRect outline{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  content_.RectangleDrawn(outline);
  // The pen straddles the outline: a little more than the rectangle itself changed.
  Changed(Inflate(outline, style_.penWidth));
}

void DrawingBoard::CopyTo(int x, int y, int width, int height, DrawingBoard& target, int tx, int ty) const {
  // An empty size copies and marks nothing.
  if (width <= 0 || height <= 0) return;
  gdi::BitBlt(target.surface_.dc(), tx, ty, width, height, surface_.dc(), x, y, SRCCOPY);
  const PixelRect copied{tx, ty, tx + width, ty + height};
  target.content_.ChangedWithin(copied);
  target.Changed(copied);
}

qv::BmpFileBytes DrawingBoard::ImageBytes() const { return surface_.FileBytes(); }

void DrawingBoard::ComposeOver(const DrawingBoard& backdrop, int alpha) {
  view_ = std::make_unique<ComposedView>(backdrop.surface_.dc(), backdrop.surface_.width(),
                                         backdrop.surface_.height(), alpha);
  // The invalidation repaints everything composed, so the window will show exactly the current
  // content.
  shown_ = content_;
  InvalidateRect(window_, nullptr, FALSE);
}

void DrawingBoard::Changed(const PixelRect& area) {
  if (!view_) {
    ShowRegion(area);
    return;
  }
  // A move clears the old rectangle and draws the new one: shown together, only what
  // differs between the two is composed again.
  if (!showPending_) showPending_ = PostMessageW(window_, kShowChanges, 0, 0);
}

void DrawingBoard::ShowRegion(const PixelRect& area) const {
  // A hidden board shows the bitmap at its next paint, so nothing is blitted now.
  if (!window_ || !IsWindowVisible(window_) || area.Empty()) return;
  DeclaredGdi::WindowDc dc(window_);
  gdi::BitBlt(dc.get(), area.left, area.top, area.right - area.left, area.bottom - area.top, surface_.dc(), area.left,
              area.top, SRCCOPY);
}

void DrawingBoard::ShowChanges() {
  // A hidden board shows everything anew when it next paints.
  if (window_ && IsWindowVisible(window_)) {
    DeclaredGdi::WindowDc dc(window_);
    // Each differing area is composed over the backdrop and shown separately.
    for (const PixelRect& area : Differences(shown_, content_)) view_->Show(dc.get(), surface_.dc(), area);
  }
  shown_ = content_;
}

}  // namespace pixfarrow::capture
