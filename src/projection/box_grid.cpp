/*
 * Files boxes in the cells of a uniform grid so that overlap queries look only nearby. The
 * constructor fixes the cell size and the column and row counts. add appends the box to boxes_ and
 * pushes one Filing for each cell it covers onto the front of that cell's chain. hits walks the
 * chains of the cells the query box covers. column and row clamp coordinates into the border
 * cells.
 */
#include "projection/box_grid.h"

#include <algorithm>
#include <cmath>

namespace kyrenite {
namespace {

// Enough cells for any label density; a larger region gets larger cells.
constexpr int kMaxCellsPerSide = 512;

int cells_along(double length, double cell) {
  const double n = std::ceil(length / cell);
  return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxCellsPerSide)));
}

}  // namespace

// The cell grows so that no side exceeds 512 cells and never shrinks below 1 twip. A region 10000
// wide with cell 5 gets cells of about 19.5 and 512 columns. columns_ and rows_ read cell_, which
// comes earlier in declaration order.
BoxGrid::BoxGrid(const Box& region, double cell)
    : region_(region),
      cell_(std::max({cell, (region.right - region.left) / kMaxCellsPerSide,
                      (region.bottom - region.top) / kMaxCellsPerSide, 1.0})),
      columns_(cells_along(region.right - region.left, cell_)),
      rows_(cells_along(region.bottom - region.top, cell_)),
      last_filing_(static_cast<std::size_t>(columns_) * rows_, -1) {}

int BoxGrid::column(double x) const {
  const double c = std::floor((x - region_.left) / cell_);
  // Written as !(c > 0) so that negative values and NaN both land in column 0.
  if (!(c > 0)) return 0;
  return static_cast<int>(std::min(c, static_cast<double>(columns_ - 1)));
}

int BoxGrid::row(double y) const {
  const double r = std::floor((y - region_.top) / cell_);
  if (!(r > 0)) return 0;
  return static_cast<int>(std::min(r, static_cast<double>(rows_ - 1)));
}

void BoxGrid::add(const Box& box, int owner) {
  const int index = static_cast<int>(boxes_.size());
  boxes_.push_back({box, owner});
  for (int r = row(box.top); r <= row(box.bottom); ++r) {
    for (int c = column(box.left); c <= column(box.right); ++c) {
      int& last = last_filing_[static_cast<std::size_t>(r) * columns_ + c];
      filings_.push_back({index, last});
      // The new filing becomes the cell's head, so each chain runs from the newest filing to the
      // oldest.
      last = static_cast<int>(filings_.size()) - 1;
    }
  }
}

bool BoxGrid::hits(const Box& box, int except) const {
  for (int r = row(box.top); r <= row(box.bottom); ++r) {
    for (int c = column(box.left); c <= column(box.right); ++c) {
      for (int f = last_filing_[static_cast<std::size_t>(r) * columns_ + c]; f >= 0;
           f = filings_[f].next) {
        const Filed& filed = boxes_[filings_[f].box];
        if (filed.owner != except && overlaps(box, filed.box)) return true;
      }
    }
  }
  return false;
}

}  // namespace kyrenite
