#include "geometry/euler_orientation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyrenite {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kRotationTolerance = 1e-6;
// Below this sin Φ the single angles φ1 and φ2 mean nothing; the matrix moves by less than it.
constexpr double kDegenerateSine = 1e-12;

// Into [0, 360); -0 and a value that rounds up to 360 become 0.
double normalised_degrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d >= 360 || d == 0 ? 0.0 : d;
}

}  // namespace

Mat33 matrix_from_euler(const EulerAngles& e) {
  const double c1 = std::cos(e.phi1 * kDegree), s1 = std::sin(e.phi1 * kDegree);
  const double c = std::cos(e.Phi * kDegree), s = std::sin(e.Phi * kDegree);
  const double c2 = std::cos(e.phi2 * kDegree), s2 = std::sin(e.phi2 * kDegree);
  return Mat33(c1 * c2 - s1 * s2 * c, s1 * c2 + c1 * s2 * c, s2 * s,    //
               -c1 * s2 - s1 * c2 * c, -s1 * s2 + c1 * c2 * c, c2 * s,  //
               s1 * s, -c1 * s, c);
}

// Near Φ = 0 the single angles are ill-conditioned but φ1 + φ2 is not: g11 + g22 and g12 - g21
// are (1 + cos Φ) times its cosine and sine. Near 180 the same holds for φ1 - φ2 with g11 - g22
// and g12 + g21. φ2 then comes from the third column, whose error only enters multiplied by sin Φ.
EulerAngles euler_from_matrix(const Mat33& g) {
  const double sin_Phi = std::hypot(g[0][2], g[1][2]);
  const bool degenerate = sin_Phi <= kDegenerateSine;
  const double Phi_deg =
      degenerate ? (g[2][2] >= 0 ? 0.0 : 180.0) : std::atan2(sin_Phi, g[2][2]) / kDegree;
  const double phi2 = degenerate ? 0.0 : std::atan2(g[0][2], g[1][2]);
  double phi1 = 0;
  if (g[2][2] >= 0) {
    phi1 = std::atan2(g[0][1] - g[1][0], g[0][0] + g[1][1]) - phi2;
  } else {
    phi1 = std::atan2(g[0][1] + g[1][0], g[0][0] - g[1][1]) + phi2;
  }
  return {normalised_degrees(phi1 / kDegree), Phi_deg, normalised_degrees(phi2 / kDegree)};
}

// For turns up to 90 degrees the axis is read off the antisymmetric part, g - gᵀ = -2 sin ω [n]×;
// beyond, off the symmetric part (g + gᵀ)/2 - cos ω I = (1 - cos ω) n nᵀ, which stays
// well-conditioned up to 180 degrees, with the sign from the antisymmetric part. ω is
// acos((tr g - 1)/2), taken as an atan2 with the sine from the antisymmetric part: acos alone
// loses half the digits near 0 and 180.
AxisAngle axis_angle_from_matrix(const Mat33& g) {
  const double cos_w = std::clamp((g[0][0] + g[1][1] + g[2][2] - 1) / 2, -1.0, 1.0);
  const Vec3 anti{g[1][2] - g[2][1], g[2][0] - g[0][2], g[0][1] - g[1][0]};
  AxisAngle turn;
  turn.angle_deg = std::atan2(anti.length() / 2, cos_w) / kDegree;
  Vec3 n = anti;
  if (cos_w < 0) {
    int k = 0;
    for (int i = 1; i < 3; ++i) k = g[i][i] > g[k][k] ? i : k;
    for (int i = 0; i < 3; ++i) n.at(i) = (g[i][k] + g[k][i]) / 2 - (i == k ? cos_w : 0);
    if (n.dot(anti) < 0) n = -n;
  }
  const double length = n.length();
  if (!(length > 0)) return {{0, 0, 1}, turn.angle_deg};
  turn.axis = n / length;
  return turn;
}

// g = cos ω I + (1 - cos ω) n nᵀ - sin ω [n]×: Rodrigues' formula for the turn by -ω.
Mat33 matrix_from_axis_angle(const AxisAngle& turn) {
  const Vec3 n = turn.axis.normalized();
  const double c = std::cos(turn.angle_deg * kDegree), s = std::sin(turn.angle_deg * kDegree);
  const double t = 1 - c;
  return Mat33(c + t * n.x * n.x, t * n.x * n.y + s * n.z, t * n.x * n.z - s * n.y,  //
               t * n.y * n.x - s * n.z, c + t * n.y * n.y, t * n.y * n.z + s * n.x,  //
               t * n.z * n.x + s * n.y, t * n.z * n.y - s * n.x, c + t * n.z * n.z);
}

RotationProblem rotation_problem(const Mat33& g) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const double dot = g.row_copy(i).dot(g.row_copy(j));
      if (!(std::fabs(dot - (i == j ? 1 : 0)) <= kRotationTolerance)) {
        return RotationProblem::not_orthonormal;
      }
    }
  }
  const double det = g.determinant();
  if (!(std::fabs(det - 1) <= kRotationTolerance)) return RotationProblem::not_proper;
  return RotationProblem::none;
}

}  // namespace kyrenite
