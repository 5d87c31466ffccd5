#include "model/pixel_cover.h"

#include <algorithm>
#include <climits>

namespace kyrenite {
namespace {

// Beyond this many pixels across or down, rectangles are returned as they are: the sweep keeps
// a counter per column and a list per row.
constexpr long kWidestCover = 1L << 16;

struct Span {
  int left, right;
  bool operator==(const Span&) const = default;
};

// The indexes of the rectangles ordered by one of their rows, by counting: rows are few.
std::vector<int> ordered_by(std::span<const PixelRect* const> rects, int first_row, int rows,
                            int PixelRect::*row) {
  std::vector<int> starts(static_cast<std::size_t>(rows) + 2, 0);
  for (const PixelRect* r : rects) ++starts[r->*row - first_row + 1];
  for (int i = 0; i <= rows; ++i) starts[i + 1] += starts[i];
  std::vector<int> order(rects.size());
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    order[starts[rects[i]->*row - first_row]++] = i;
  }
  return order;
}

// The spans whose columns some rectangle crossing the band covers, from a count per column of the
// rectangles starting there less those ending there.
void band_spans(const std::vector<int>& column_steps, int first_column, std::vector<Span>& out) {
  out.clear();
  int covering = 0;
  for (int i = 0; i < static_cast<int>(column_steps.size()); ++i) {
    const int before = covering;
    covering += column_steps[i];
    if (before == 0 && covering > 0) out.push_back({first_column + i, 0});
    if (before > 0 && covering == 0) out.back().right = first_column + i;
  }
}

}  // namespace

std::vector<PixelRect> pixel_cover(std::span<const PixelRect> rects) {
  std::vector<const PixelRect*> kept;
  PixelRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const PixelRect& r : rects) {
    if (r.left >= r.right || r.top >= r.bottom) continue;
    kept.push_back(&r);
    box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
           std::max(box.bottom, r.bottom)};
  }
  if (kept.empty()) return {};
  const long columns = static_cast<long>(box.right) - box.left;
  const long rows = static_cast<long>(box.bottom) - box.top;
  if (columns > kWidestCover || rows > kWidestCover) {
    std::vector<PixelRect> as_given;
    for (const PixelRect* r : kept) as_given.push_back(*r);
    return as_given;
  }
  const std::vector<int> by_top =
      ordered_by(kept, box.top, static_cast<int>(rows), &PixelRect::top);
  const std::vector<int> by_bottom =
      ordered_by(kept, box.top, static_cast<int>(rows), &PixelRect::bottom);
  std::vector<int> column_steps(static_cast<std::size_t>(columns) + 1, 0);
  const std::size_t n = kept.size();
  std::size_t next_top = 0, next_bottom = 0;
  const auto next_edge = [&] {
    return std::min(next_top < n ? kept[by_top[next_top]]->top : INT_MAX,
                    next_bottom < n ? kept[by_bottom[next_bottom]]->bottom : INT_MAX);
  };
  std::vector<Span> band, above;
  std::vector<std::size_t> open, still_open;  // the output rectangles the band above ends
  std::vector<PixelRect> out;
  for (int y = next_edge(); y != INT_MAX;) {
    for (; next_bottom < n && kept[by_bottom[next_bottom]]->bottom == y; ++next_bottom) {
      const PixelRect& r = *kept[by_bottom[next_bottom]];
      --column_steps[r.left - box.left];
      ++column_steps[r.right - box.left];
    }
    for (; next_top < n && kept[by_top[next_top]]->top == y; ++next_top) {
      const PixelRect& r = *kept[by_top[next_top]];
      ++column_steps[r.left - box.left];
      --column_steps[r.right - box.left];
    }
    const int end = next_edge();
    if (end == INT_MAX) break;
    band_spans(column_steps, box.left, band);
    // A span the band above also had continues that band's rectangle downwards.
    still_open.clear();
    std::size_t a = 0;
    for (const Span& span : band) {
      while (a < above.size() && above[a].left < span.left) ++a;
      if (a < above.size() && above[a] == span) {
        out[open[a]].bottom = end;
        still_open.push_back(open[a]);
      } else {
        still_open.push_back(out.size());
        out.push_back({span.left, y, span.right, end});
      }
    }
    std::swap(above, band);
    std::swap(open, still_open);
    y = end;
  }
  return out;
}

}  // namespace kyrenite
