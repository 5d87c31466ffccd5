#pragma once

#include <vector>

#include "projection/box_grid.h"

namespace kyrenite {

// How many mark centres lie in the cells of a fine grid, summed so that the count inside any
// run of cells takes four lookups. A centre inside a label's box certainly puts its mark under
// the label, so most crowded spots are refused without looking at a single mark.
class MarkCounts {
 public:
  MarkCounts(const Box& region, double cell, const std::vector<Box>& marks);

  // A cell of the grid; -1 for a place outside the region.
  struct Cell {
    int column, row;
  };
  Cell cell_of(double x, double y) const { return {column_of(x), row_of(y)}; }

  // The number of mark centres in the cells lying wholly inside `box`, leaving out one centre
  // at (own_x, own_y), or in the cell `own`, if it is among them.
  int inside(const Box& box, double own_x, double own_y) const {
    return inside(box, cell_of(own_x, own_y));
  }
  int inside(const Box& box, Cell own) const;

 private:
  int at(int column, int row) const {
    return sums_[static_cast<std::size_t>(row) * (columns_ + 1) + column];
  }
  int column_of(double x) const;
  int row_of(double y) const;

  Box region_;
  double cell_;
  double per_cell_;  // 1 / cell_: a label tries many boxes, each a division saved
  int columns_, rows_;
  std::vector<int> sums_;  // (columns_ + 1) x (rows_ + 1), a zero row and column first
};

}  // namespace kyrenite
