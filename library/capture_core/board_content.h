#pragma once
// What a drawing board's picture holds, as far as redrawing it needs to know: its
// background alone, the background and one rectangle drawn with the board's pen and pattern
// brush, or anything within a bounding area. Outside its bounds the picture is background.
#include <cstdint>
#include <vector>

namespace pixfarrow::capture {

// Pixels from (left, top) up to, not including, (right, bottom); empty without area.
struct PixelRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return right <= left || bottom <= top; }
};

PixelRect Inflate(const PixelRect& r, std::int32_t by);
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect Bounding(const PixelRect& a, const PixelRect& b);
// The parts of `r` outside `hole`: up to four rectangles, above, below, left and right of it.
std::vector<PixelRect> Outside(const PixelRect& r, const PixelRect& hole);

class BoardContent {
 public:
  // `reach`: how far a rectangle's pen reaches beyond its outline, inwards and outwards.
  explicit BoardContent(std::int32_t reach) : reach_(reach) {}

  void Cleared() { kind_ = Kind::Background, area_ = {}; }
  // A rectangle drawn by the board from (left, top) to (right, bottom), pen included.
  void RectangleDrawn(const PixelRect& outline);
  // Any other drawing within `area` (a picture, a copy, a new background colour).
  void ChangedWithin(const PixelRect& area);

  // Where the picture may differ from its background.
  PixelRect Bounds() const;

  // Where the pictures of `before` and `after` may differ: nothing for equal ones, and for
  // two rectangles whatever their pens and patterns do not share (the pattern is aligned to
  // the board, so the inside common to both stays as it was). Rectangles may overlap.
  friend std::vector<PixelRect> Differences(const BoardContent& before, const BoardContent& after);

 private:
  enum class Kind { Background, OneRectangle, Other };
  Kind kind_ = Kind::Background;
  PixelRect area_;  // the outline of the one rectangle, or the bounds of anything else
  std::int32_t reach_;
};

}  // namespace pixfarrow::capture
