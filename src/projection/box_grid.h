#pragma once

#include <cstddef>
#include <vector>

namespace kyrenite {

// An axis-aligned box in twips, y downwards.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Boxes that only touch do not overlap.
inline bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Boxes filed by the cells of a uniform grid over a region, so that an overlap query looks only
// at the boxes near it. Boxes reaching beyond the region are filed in its border cells.
class BoxGrid {
 public:
  BoxGrid(const Box& region, double cell);

  // Adds a box with its owner's number.
  void add(const Box& box, int owner);
  // True when the box overlaps a filed box of any owner other than `except`.
  bool hits(const Box& box, int except) const;

 private:
  struct Filed {
    Box box;
    int owner;
  };
  int column(double x) const;
  int row(double y) const;

  // One cell's filing of a box, chained to the cell's filing before it: thousands of boxes are
  // filed on every recompute, and a list per cell would cost an allocation each.
  struct Filing {
    int box;
    int next;  // -1 ends the cell's chain
  };

  Box region_;
  double cell_;
  int columns_, rows_;
  std::vector<Filed> boxes_;
  std::vector<int> last_filing_;  // per cell, -1 for none
  std::vector<Filing> filings_;
};

}  // namespace kyrenite
