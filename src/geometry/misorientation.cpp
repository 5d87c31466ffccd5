/*
 * Finds the smallest-angle form of a rotation under symmetry and builds on it for orientation
 * relationships. These cover the variants of M under crystal A's rotations, the angles between
 * those variants, and the smallest difference between two relationships. The largest trace gives
 * the smallest angle, since trace = 1 + 2 cos θ. Ties within kTie are kept and settled by how the
 * axis reads.
 */
#include "geometry/misorientation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kyrenite {
namespace {

// Rotations closer than this, entry by entry, are the same rotation.
constexpr double kSameRotation = 1e-6;
constexpr double kSameAngleDeg = 1e-6;
constexpr double kTie = 1e-9;

double trace(const Mat33& r) { return r[0][0] + r[1][1] + r[2][2]; }

// How well an axis reads: no negative component first, then falling from x to z, then the
// largest x.
bool reads_better(const Vec3& a, const Vec3& b) {
  const auto key = [](const Vec3& v) {
    const bool positive = v.x >= -kTie && v.y >= -kTie && v.z >= -kTie;
    const bool falling = v.x >= v.y - kTie && v.y >= v.z - kTie;
    return std::tuple(positive, falling, v.x, v.y);
  };
  return key(a) > key(b);
}

bool contains(const std::vector<Mat33>& rotations, const Mat33& r) {
  return std::any_of(rotations.begin(), rotations.end(),
                     [&](const Mat33& s) { return s.approx(r, kSameRotation); });
}

}  // namespace

Misorientation misorientation(const Mat33& m, const std::vector<Mat33>& left,
                              const std::vector<Mat33>& right) {
  std::vector<Mat33> smallest;
  // −4 lies below any rotation's trace (at least −1), so the first product always starts the list.
  double largest_trace = -4;
  for (const Mat33& s_left : left) {
    for (const Mat33& s_right : right) {
      const Mat33 r = s_left.multiply(m).multiply(s_right);
      const double t = trace(r);
      // A trace larger by more than kTie starts a new tie list, and one within kTie of the best
      // joins it. For example, traces 3, 3 − 1e-12 and 1 keep the first two.
      if (t > largest_trace + kTie) {
        smallest.clear();
        largest_trace = t;
      }
      if (t >= largest_trace - kTie) smallest.push_back(r);
    }
  }
  // The first candidate overwrites this; if either set is empty there are no candidates and m
  // itself is returned.
  Misorientation best{axis_angle_from_matrix(m), m};
  bool first = true;
  for (const Mat33& r : smallest) {
    const AxisAngle turn = axis_angle_from_matrix(r);
    if (first || reads_better(turn.axis, best.turn.axis)) best = {turn, r};
    first = false;
  }
  return best;
}

std::vector<Mat33> relationship_variants(const Mat33& m, const std::vector<Mat33>& rotations_a,
                                         const std::vector<Mat33>& rotations_b) {
  std::vector<Mat33> variants;
  for (const Mat33& s : rotations_a) {
    const Mat33 v = m.multiply(s);
    // v repeats an earlier variant w when v wᵀ is one of B's rotations, that is v = S_b w.
    const bool known = std::any_of(variants.begin(), variants.end(), [&](const Mat33& w) {
      return contains(rotations_b, v.multiply(w.transpose()));
    });
    if (!known) variants.push_back(v);
  }
  return variants;
}

std::vector<double> variant_angles(const std::vector<Mat33>& variants,
                                   const std::vector<Mat33>& rotations_b) {
  std::vector<double> angles;
  // Each variant is compared with the first only; fewer than two variants give no angles.
  for (std::size_t i = 1; i < variants.size(); ++i) {
    const Mat33 between = variants[i].multiply(variants.front().transpose());
    angles.push_back(misorientation(between, rotations_b, rotations_b).turn.angle_deg);
  }
  std::sort(angles.begin(), angles.end());
  const auto same = [](double x, double y) { return std::fabs(x - y) <= kSameAngleDeg; };
  angles.erase(std::unique(angles.begin(), angles.end(), same), angles.end());
  return angles;
}

Misorientation relationship_difference(const Mat33& m1, const Mat33& m2,
                                       const std::vector<Mat33>& rotations_a,
                                       const std::vector<Mat33>& rotations_b) {
  Misorientation best{};
  bool first = true;
  for (const Mat33& s : rotations_a) {
    const Misorientation found =
        misorientation(m2.multiply(s).multiply(m1.transpose()), rotations_b, rotations_b);
    // A later candidate wins only when smaller by more than kTie, so ties keep the earliest of A's
    // rotations.
    if (first || found.turn.angle_deg < best.turn.angle_deg - kTie) best = found;
    first = false;
  }
  return best;
}

}  // namespace kyrenite
