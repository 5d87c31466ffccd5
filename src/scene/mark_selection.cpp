/*
 * Keeps up to two picked marks and their variants in two parallel vectors. add and clear always
 * change both together, so index i in one matches index i in the other.
 */
#include "scene/mark_selection.h"

#include <algorithm>

namespace kyrenite {

bool same_vector(const IndexedVector& a, const IndexedVector& b) {
  return a.kind == b.kind && a.index == b.index;
}

void MarkSelection::add(const IndexedVector& mark, int variant) {
  // Picking the single held mark again is ignored; with two held, even a repeated pick clears the
  // selection and starts over with that mark.
  if (marks_.size() == 1 && holds(mark, variant)) return;
  if (marks_.size() == 2) clear();
  marks_.push_back(mark);
  variants_.push_back(variant);
}

bool MarkSelection::holds(const IndexedVector& mark, int variant) const {
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (variants_[i] == variant && same_vector(marks_[i], mark)) return true;
  }
  return false;
}

// Variant 0 is the first crystal, so any non-zero entry is a mark of the second crystal.
bool MarkSelection::has_second() const {
  return std::any_of(variants_.begin(), variants_.end(), [](int v) { return v != 0; });
}

}  // namespace kyrenite
