#pragma once

#include "model/vec.h"

namespace kyrenite {

// An orientation g in the texture convention (Bunge, passive): crystal coordinates = g · sample
// coordinates, so a crystal direction c is seen along the sample direction gᵀ c. The angles are
// degrees, always with the true pi: they come from and go to other programs.
struct EulerAngles {
  double phi1 = 0, Phi = 0, phi2 = 0;
};

// The sense: the crystal's axes are the sample's axes turned right-handedly by angle_deg about
// `axis` (gᵀ is that active turn), angle_deg in [0, 180]. The axis has the same components in
// both frames. No turn: the axis is (0, 0, 1).
struct AxisAngle {
  Vec3 axis{0, 0, 1};
  double angle_deg = 0;
};

// g = R_z(φ2) R_x(Φ) R_z(φ1) (H.-J. Bunge, Texture Analysis in Materials Science, 1982, ch. 2).
Mat33 matrix_from_euler(const EulerAngles& euler);

// φ1 and φ2 in [0, 360), Φ in [0, 180]. Where Φ is 0 or 180 only φ1 ± φ2 is fixed; φ2 is then 0.
EulerAngles euler_from_matrix(const Mat33& g);

AxisAngle axis_angle_from_matrix(const Mat33& g);
Mat33 matrix_from_axis_angle(const AxisAngle& turn);

// Why a typed matrix is no rotation: its rows are not orthonormal, or it mirrors (det -1).
enum class RotationProblem { none, not_orthonormal, not_proper };

// Rows orthonormal and determinant +1, each within 1e-6.
RotationProblem rotation_problem(const Mat33& g);

}  // namespace kyrenite
