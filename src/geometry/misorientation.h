#pragma once

#include <vector>

#include "geometry/euler_orientation.h"
#include "model/vec.h"

namespace kyrenite {

// The smallest turn among S_left · M · S_right over two sets of proper rotations (each holding
// the identity), with its matrix; the axis has the same components in both frames M relates. Of
// the turns equally small, the one whose axis has no negative component and falls off from x to z
// is preferred, as the literature writes it.
struct Misorientation {
  AxisAngle turn;
  Mat33 rotation;
};
Misorientation misorientation(const Mat33& m, const std::vector<Mat33>& left,
                              const std::vector<Mat33>& right);

// The variants of a relationship M: M · S for every proper rotation S of crystal A (Cartesian),
// two being the same when they differ by a proper rotation of crystal B. Variant 1 is M itself;
// the rest follow the order of A's rotations.
std::vector<Mat33> relationship_variants(const Mat33& m, const std::vector<Mat33>& rotations_a,
                                         const std::vector<Mat33>& rotations_b);

// The distinct misorientations (degrees, ascending, B's symmetry on both sides) between the first
// variant and each other one; angles closer than 1e-6° count as one.
std::vector<double> variant_angles(const std::vector<Mat33>& variants,
                                   const std::vector<Mat33>& rotations_b);

// The smallest misorientation between any variant of m1 and any variant of m2.
Misorientation relationship_difference(const Mat33& m1, const Mat33& m2,
                                       const std::vector<Mat33>& rotations_a,
                                       const std::vector<Mat33>& rotations_b);

}  // namespace kyrenite
