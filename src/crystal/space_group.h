#pragma once

#include <string>
#include <string_view>

#include "crystal/crystal.h"

namespace kyrenite {

// The space group named by a Hermann–Mauguin symbol ("Fd-3m", "P 63/m m c", "P2_1/c") or by its
// number in International Tables (1 ... 230, the standard setting). Blank text gives null: no
// space group, which behaves as P 1. The cell angles tell the two settings of a rhombohedral
// group apart (90, 120: hexagonal axes).
OrProblem<const gemmi::SpaceGroup*> find_space_group(std::string_view text, double alpha = 90,
                                                     double gamma = 120);

// "F d -3 m (227)", or "" when there is none.
std::string space_group_label(const gemmi::SpaceGroup* group);

}  // namespace kyrenite
