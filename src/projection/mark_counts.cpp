#include "projection/mark_counts.h"

#include <algorithm>
#include <cmath>

namespace kyrenite {
namespace {

constexpr int kMaxCellsPerSide = 1024;

int cells_along(double length, double cell) {
  return static_cast<int>(std::clamp(std::ceil(length / cell), 1.0, double(kMaxCellsPerSide)));
}

// Clamped while still a double: a box far off the region (or NaN) must not overflow the int.
int cell_index(double cell, int cells) {
  if (!(cell > 0)) return 0;
  return static_cast<int>(std::min(cell, static_cast<double>(cells)));
}

}  // namespace

MarkCounts::MarkCounts(const Box& region, double cell, const std::vector<Box>& marks)
    : region_(region),
      cell_(std::max({cell, (region.right - region.left) / kMaxCellsPerSide,
                      (region.bottom - region.top) / kMaxCellsPerSide, 1.0})),
      per_cell_(1 / cell_),
      columns_(cells_along(region.right - region.left, cell_)),
      rows_(cells_along(region.bottom - region.top, cell_)),
      sums_(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1), 0) {
  const std::size_t stride = columns_ + 1;
  for (const Box& m : marks) {
    const double x = (m.left + m.right) / 2, y = (m.top + m.bottom) / 2;
    const int c = column_of(x), r = row_of(y);
    if (c < 0 || r < 0) continue;
    ++sums_[(r + 1) * stride + c + 1];
  }
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= columns_; ++c) {
      sums_[r * stride + c] +=
          sums_[(r - 1) * stride + c] + sums_[r * stride + c - 1] - sums_[(r - 1) * stride + c - 1];
    }
  }
}

// The cell holding x, or -1 outside the region.
int MarkCounts::column_of(double x) const {
  const double c = std::floor((x - region_.left) / cell_);
  return c >= 0 && c < columns_ ? static_cast<int>(c) : -1;
}

int MarkCounts::row_of(double y) const {
  const double r = std::floor((y - region_.top) / cell_);
  return r >= 0 && r < rows_ ? static_cast<int>(r) : -1;
}

// A cell cut by the box by less than a rounding may count either way: the boxes of the marks
// themselves decide whether a label lies over one.
int MarkCounts::inside(const Box& box, Cell own) const {
  const auto first = [this](double from, double origin, int cells) {
    return cell_index(std::ceil((from - origin) * per_cell_), cells);
  };
  const auto end = [this](double to, double origin, int cells) {
    return cell_index(std::floor((to - origin) * per_cell_), cells);
  };
  const int c0 = first(box.left, region_.left, columns_),
            c1 = end(box.right, region_.left, columns_);
  const int r0 = first(box.top, region_.top, rows_), r1 = end(box.bottom, region_.top, rows_);
  if (c0 >= c1 || r0 >= r1) return 0;
  int count = at(c1, r1) - at(c0, r1) - at(c1, r0) + at(c0, r0);
  if (own.column >= c0 && own.column < c1 && own.row >= r0 && own.row < r1) --count;
  return count;
}

}  // namespace kyrenite
