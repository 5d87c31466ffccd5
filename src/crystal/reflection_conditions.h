#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "crystal/crystal.h"

namespace gemmi {
struct GroupOps;
}

namespace kyrenite {

using Miller = std::array<int, 3>;

// The reflection conditions of a space group: which reflections (h k l) are systematically absent.
// Indices are those of a search range (a few dozen at most), far from overflowing int.
class ReflectionConditions {
 public:
  // Null means no space group: nothing is absent.
  explicit ReflectionConditions(const gemmi::SpaceGroup* group);

  bool is_absent(const Miller& hkl) const;

 private:
  std::shared_ptr<const gemmi::GroupOps> operations_;
};

// The smallest n >= 1 for which n·(h k l) is not absent, not extinct (when `extinct` is given)
// and within(n·(h k l)) holds, or none. The search stops at the first multiple outside, as a
// search range holds no longer multiples.
std::optional<int> lowest_allowed_order(
    const ReflectionConditions& conditions, const Miller& hkl,
    const std::function<bool(const Miller&)>& within,
    const std::function<bool(const Miller&)>& extinct = nullptr);

}  // namespace kyrenite
