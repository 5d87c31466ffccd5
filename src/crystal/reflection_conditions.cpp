#include "crystal/reflection_conditions.h"

#include <gemmi/symmetry.hpp>

namespace kyrenite {

ReflectionConditions::ReflectionConditions(const gemmi::SpaceGroup* group)
    : operations_(group ? std::make_shared<const gemmi::GroupOps>(group->operations()) : nullptr) {}

bool ReflectionConditions::is_absent(const Miller& hkl) const {
  return operations_ && operations_->is_systematically_absent(hkl);
}

std::optional<int> lowest_allowed_order(const ReflectionConditions& conditions, const Miller& hkl,
                                        const std::function<bool(const Miller&)>& within,
                                        const std::function<bool(const Miller&)>& extinct) {
  // Every translation of a space group is a multiple of 1/DEN, so n = DEN is never absent; atoms
  // may still cancel there, but a search range never reaches that far.
  for (int n = 1; n <= gemmi::Op::DEN; ++n) {
    const Miller reflection{n * hkl[0], n * hkl[1], n * hkl[2]};
    if (!within(reflection)) return std::nullopt;
    if (conditions.is_absent(reflection)) continue;
    if (!extinct || !extinct(reflection)) return n;
  }
  return std::nullopt;
}

}  // namespace kyrenite
