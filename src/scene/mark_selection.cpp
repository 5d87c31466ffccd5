#include "scene/mark_selection.h"

namespace kyrenite {

bool same_vector(const IndexedVector& a, const IndexedVector& b) {
  return a.kind == b.kind && a.index == b.index;
}

void MarkSelection::add(const IndexedVector& mark) {
  if (marks_.size() == 1 && same_vector(marks_.front(), mark)) return;
  if (marks_.size() == 2) marks_.clear();
  marks_.push_back(mark);
}

}  // namespace kyrenite
