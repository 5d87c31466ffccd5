#pragma once

#include <vector>

#include "geometry/measurement.h"

namespace kyrenite {

// The marks picked for measuring, kept by kind and indices: they belong to the crystal, so they
// stay meaningful through any tilt, turn or recompute.
class MarkSelection {
 public:
  // Up to two marks; a third starts a new selection with itself. Picking a mark already held
  // changes nothing.
  void add(const IndexedVector& mark);
  void clear() { marks_.clear(); }
  bool empty() const { return marks_.empty(); }
  const std::vector<IndexedVector>& marks() const { return marks_; }

 private:
  std::vector<IndexedVector> marks_;
};

bool same_vector(const IndexedVector& a, const IndexedVector& b);

}  // namespace kyrenite
