#pragma once

#include <cstddef>
#include <vector>

#include "geometry/measurement.h"

namespace kyrenite {

// The marks picked for measuring, kept by kind and indices: they belong to the crystal, so they
// stay meaningful through any tilt, turn or recompute. A mark of a second crystal carries the
// variant it belongs to (from 1); the first crystal's carry 0.
class MarkSelection {
 public:
  // Up to two marks; a third starts a new selection with itself. Picking a mark already held
  // changes nothing.
  void add(const IndexedVector& mark, int variant = 0);
  void clear() {
    marks_.clear();
    variants_.clear();
  }
  bool empty() const { return marks_.empty(); }
  const std::vector<IndexedVector>& marks() const { return marks_; }
  int variant(std::size_t i) const { return variants_[i]; }
  bool holds(const IndexedVector& mark, int variant) const;
  // Whether a mark of the second crystal is held.
  bool has_second() const;

 private:
  std::vector<IndexedVector> marks_;
  std::vector<int> variants_;
};

bool same_vector(const IndexedVector& a, const IndexedVector& b);

}  // namespace kyrenite
