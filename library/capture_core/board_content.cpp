#include "library/capture_core/board_content.h"

#include <algorithm>

namespace pixfarrow::capture {
namespace {

void AddOutside(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>* out) {
  if (r.Empty()) return;
  const PixelRect cut = Intersect(r, hole);
  if (cut.Empty()) {
    out->push_back(r);
    return;
  }
  const PixelRect parts[] = {{r.left, r.top, r.right, cut.top},
                             {r.left, cut.bottom, r.right, r.bottom},
                             {r.left, cut.top, cut.left, cut.bottom},
                             {cut.right, cut.top, r.right, cut.bottom}};
  for (const PixelRect& p : parts)
    if (!p.Empty()) out->push_back(p);
}

}  // namespace

std::vector<PixelRect> Outside(const PixelRect& r, const PixelRect& hole) {
  std::vector<PixelRect> out;
  AddOutside(r, hole, &out);
  return out;
}

PixelRect Inflate(const PixelRect& r, std::int32_t by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const PixelRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
  return r.Empty() ? PixelRect{} : r;
}

PixelRect Bounding(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b.Empty() ? PixelRect{} : b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

void BoardContent::RectangleDrawn(const PixelRect& outline) {
  if (kind_ == Kind::Background) {
    kind_ = Kind::OneRectangle;
    area_ = outline;
  } else {
    ChangedWithin(Inflate(outline, reach_));
  }
}

void BoardContent::ChangedWithin(const PixelRect& area) {
  const PixelRect before = Bounds();
  kind_ = Kind::Other;
  area_ = Bounding(before, area);
}

PixelRect BoardContent::Bounds() const {
  switch (kind_) {
    case Kind::Background:
      return {};
    case Kind::OneRectangle:
      return Inflate(area_, reach_);
    case Kind::Other:
      return area_;
  }
  return area_;
}

std::vector<PixelRect> Differences(const BoardContent& before, const BoardContent& after) {
  using Kind = BoardContent::Kind;
  std::vector<PixelRect> out;
  if (before.kind_ == Kind::OneRectangle && after.kind_ == Kind::OneRectangle) {
    if (before.area_ == after.area_) return out;
    const PixelRect shared = Intersect(Inflate(before.area_, -before.reach_), Inflate(after.area_, -after.reach_));
    AddOutside(before.Bounds(), shared, &out);
    AddOutside(after.Bounds(), shared, &out);
    return out;
  }
  if (before.kind_ == Kind::Background && after.kind_ == Kind::Background) return out;
  const PixelRect all = Bounding(before.Bounds(), after.Bounds());
  if (!all.Empty()) out.push_back(all);
  return out;
}

}  // namespace pixfarrow::capture
