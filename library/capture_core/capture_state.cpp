#include "library/capture_core/capture_state.h"

#include <algorithm>

namespace pixfarrow::capture {

void CaptureState::OnCaptureStarted(std::int32_t frozenWidth, std::int32_t frozenHeight) {
  Dragging = 0;
  screenWidth = std::max(frozenWidth, 0);
  screenHeight = std::max(frozenHeight, 0);
}

void CaptureState::OnButtonDown(std::int32_t x, std::int32_t y) {
  Dragging = 1;
  DragStart = {x, y};
}

bool CaptureState::OnPointerMoved(std::int32_t x, std::int32_t y, SelectionRect* drawn) {
  if (Dragging != 1) return false;
  x = std::clamp(x, 0, screenWidth);
  y = std::clamp(y, 0, screenHeight);
  lastPointer = {x, y};
  SelMinX = std::min(DragStart.x, x);
  SelMinY = std::min(DragStart.y, y);
  const std::int32_t right = std::max(DragStart.x, x);
  const std::int32_t bottom = std::max(DragStart.y, y);
  SelW = right - SelMinX;
  SelH = bottom - SelMinY;
  if (drawn) *drawn = {SelMinX, SelMinY, right, bottom};
  return true;
}

void CaptureState::OnButtonUp() {
  Dragging = 0;
  // A rectangle kept from a capture of a larger screen (a press without a move) is cut too.
  const std::int32_t left = std::clamp(SelMinX, 0, screenWidth);
  const std::int32_t top = std::clamp(SelMinY, 0, screenHeight);
  const std::int32_t right = std::clamp(SelMinX + SelW, 0, screenWidth);
  const std::int32_t bottom = std::clamp(SelMinY + SelH, 0, screenHeight);
  SelMinX = left;
  SelMinY = top;
  SelW = right - left;
  SelH = bottom - top;
}

}  // namespace pixfarrow::capture
