/*
 * Searches a screenshot for a run of columns that repeats side by side. The image is cut into
 * bands of rows whose tops step by two. Within each band every column is replaced by a small
 * number that is equal for identical pixel columns, so comparing copies becomes comparing
 * integers. Periods are tried from shortest to longest and positions from left to right, and the
 * first match wins.
 */
#include "tests/support/repeated_glyph.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace qv::test {

namespace {

constexpr int kShortestPeriod = 4;
constexpr int kLongestPeriod = 32;

std::uint32_t MostCommon(const std::vector<std::uint32_t>& pixels) {
  std::unordered_map<std::uint32_t, int> counts;
  std::uint32_t best = 0;
  int most = 0;
  for (std::uint32_t p : pixels)
    if (++counts[p] > most) most = counts[best = p];
  return best;
}

// Columns of one band, each numbered by its contents: equal numbers, equal columns.
std::vector<int> ColumnKinds(const Screenshot& image, int top, int rows, std::uint32_t background, int* blank) {
  std::map<std::vector<std::uint32_t>, int> kinds;
  std::vector<int> columns(image.width);
  std::vector<std::uint32_t> column(rows);
  for (int x = 0; x < image.width; ++x) {
    for (int y = 0; y < rows; ++y) column[y] = image.pixels[(top + y) * image.width + x];
    // try_emplace keeps an existing number, so a column seen before gets its first number again,
    // and a new one takes the next index.
    columns[x] = kinds.try_emplace(column, static_cast<int>(kinds.size())).first->second;
  }
  const auto empty = kinds.find(std::vector<std::uint32_t>(rows, background));
  *blank = empty == kinds.end() ? -1 : empty->second;
  return columns;
}

bool RepeatsAt(const std::vector<int>& columns, int x, int period, int copies, int blank) {
  for (int copy = 1; copy < copies; ++copy)
    if (!std::equal(columns.begin() + x, columns.begin() + x + period, columns.begin() + x + copy * period))
      return false;
  std::vector<int> seen(columns.begin() + x, columns.begin() + x + period);
  std::sort(seen.begin(), seen.end());
  const auto kinds = std::unique(seen.begin(), seen.end()) - seen.begin();
  const bool inked = std::any_of(columns.begin() + x, columns.begin() + x + period, [blank](int c) { return c != blank; });
  // Requiring three kinds and at least one non-blank column rules out a run of a single repeated
  // column, such as a plain horizontal stroke.
  return kinds >= 3 && inked;
}

}  // namespace

std::optional<RepeatedGlyph> FindRepeatedGlyph(const Screenshot& image, int copies, int band) {
  if (copies < 2 || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return std::nullopt;
  const std::uint32_t background = MostCommon(image.pixels);
  const int rows = std::min(band, image.height);
  for (int top = 0; top + rows <= image.height; top += 2) {
    int blank = -1;
    const std::vector<int> columns = ColumnKinds(image, top, rows, background, &blank);
    for (int period = kShortestPeriod; period <= kLongestPeriod; ++period)
      for (int x = 0; x + copies * period <= image.width; ++x)
        if (RepeatsAt(columns, x, period, copies, blank)) return RepeatedGlyph{x, top, period};
  }
  return std::nullopt;
}

}  // namespace qv::test
