/*
 * Checks tilt_to_centre, holder_rotation and tilted_orientation against rotations composed from
 * elementary matrices. The tests cover published cubic readings, a round trip over several cells,
 * seeded random orientations and varied holders, the sign flips, the limit and opposite-pole
 * choices, and the refusal of zero or non-finite targets. The helpers build the expected holder
 * rotation independently of the code under test.
 */
#include "geometry/holder_tilt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/euler_orientation.h"
#include "geometry/lattice_basis.h"

namespace kyrenite {
namespace {

// Radians per degree.
constexpr double kDegree = std::numbers::pi / 180;
// atan(1 / sqrt 2): the tilt from [0 1 1] to [1 1 1] in a cubic cell.
const double kCubeTilt = std::atan(1 / std::sqrt(2.0)) / kDegree;

// Active right-handed turns about the sample axes, written out on their own.
Mat33 active_x(double degrees) {
  // A positive angle turns +y toward +z.
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return Mat33(1, 0, 0, 0, c, -s, 0, s, c);
}

Mat33 active_y(double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return Mat33(c, 0, s, 0, 1, 0, -s, 0, c);
}

Mat33 active_z(double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return Mat33(c, -s, 0, s, c, 0, 0, 0, 1);
}

// The holder turned so that its α axis lies along X: there R_a is about X and R_b about Y.
Mat33 expected_rotation(const HolderSettings& h, double alpha, double beta) {
  // A flip negates its reading. The conjugation by Rz(axis) carries rotations about X and Y onto
  // the holder's turned axes, and with a zero axis angle this reduces to Rx(a)·Ry(b).
  const double a = h.alpha_flipped ? -alpha : alpha, b = h.beta_flipped ? -beta : beta;
  return active_z(h.alpha_axis_deg)
      .multiply(active_x(a))
      .multiply(active_y(b))
      .multiply(active_z(-h.alpha_axis_deg));
}

// The angle of s from +z. The clamp keeps rounding past ±1 out of acos.
double degrees_from_centre(const Vec3& s) {
  return std::acos(std::clamp(s.z / s.length(), -1.0, 1.0)) / kDegree;
}

struct PublishedCase {
  const char* name;
  Vec3 uvw;
  double alpha, beta;
};

std::ostream& operator<<(std::ostream& os, const PublishedCase& c) { return os << c.name; }

class PublishedPairs : public testing::TestWithParam<PublishedCase> {};

// A cubic crystal at the identity orientation (g = I: [0 0 1] at the centre, [1 0 0] to the
// right), the α axis along X, on a holder wide enough for all of them. [0 1 1] lies up from the
// centre; the right-handed turn about +X that brings it down to the centre is positive, so α =
// +45°.
TEST_P(PublishedPairs, CubicAtIdentity) {
  const PublishedCase& c = GetParam();
  // g is the identity, so s is the crystal direction in sample coordinates.
  const Basis real = calc_real_basis(Cell{});
  const Vec3 s = Mat33().transpose().multiply(real.combine(c.uvw.x, c.uvw.y, c.uvw.z));
  HolderSettings wide;
  // Both limits are widened to 60 so that every case counts as reachable.
  wide.alpha_limit_deg = wide.beta_limit_deg = 60;
  const auto solution = tilt_to_centre(wide, s);
  ASSERT_TRUE(solution);
  EXPECT_NEAR(solution->tilt.alpha_deg, c.alpha, 1e-9);
  EXPECT_NEAR(solution->tilt.beta_deg, c.beta, 1e-9);
  EXPECT_TRUE(solution->reachable);
  EXPECT_FALSE(solution->opposite);
}

// zone_111: Ry(-45) takes (1,1,1)/√3 to (0, 1/√3, √2/√3), and Rx(35.264) then sends that to +z.
// zone_011: Rx(45) sends (0,1,1) to (0, 0, √2).
INSTANTIATE_TEST_SUITE_P(Holder, PublishedPairs,
                         testing::Values(PublishedCase{"zone_011", {0, 1, 1}, 45, 0},
                                         PublishedCase{"zone_111", {1, 1, 1}, kCubeTilt, -45},
                                         PublishedCase{"zone_001", {0, 0, 1}, 0, 0},
                                         PublishedCase{"zone_101", {1, 0, 1}, 0, -45}),
                         testing::PrintToStringParamName());

TEST(HolderTilt, PublishedAngleIs35264) { EXPECT_NEAR(kCubeTilt, 35.264, 5e-4); }

// The list holds the default holder plus holders with turned axes, each flip and wider limits.
std::vector<HolderSettings> holders() {
  return {HolderSettings{},
          {30, 40, 30, false, false},
          {-75, 40, 30, true, false},
          {140, 40, 30, false, true},
          {200, 60, 60, true, true}};
}

// The fixed seed gives the same seven orientations on every call: the identity plus six random
// ones. The second Euler angle is halved so it falls in 0 to 180.
std::vector<Mat33> orientations() {
  std::mt19937 random(28);
  std::uniform_real_distribution<double> angle(0, 360);
  std::vector<Mat33> gs{Mat33()};
  for (int n = 0; n < 6; ++n) {
    gs.push_back(matrix_from_euler({angle(random), angle(random) / 2, angle(random)}));
  }
  return gs;
}

// The cells are the default, a hexagonal-shaped one and a triclinic one.
const Cell kCells[] = {{}, {3.2, 3.2, 5.2, 90, 90, 120}, {5.1, 6.3, 7.2, 81, 97, 105}};

// Whatever the cell, orientation, holder and target, the reported readings bring the target (or
// its opposite, when that one is chosen) to the centre.
TEST(HolderTilt, ReportedTiltsCentreTheTarget) {
  const Vec3 targets[] = {{0, 1, 1}, {1, 1, 1}, {-2, 1, 3}, {1, 0, 0}, {0, 0, -1}, {3, -1, 2}};
  for (const Cell& cell : kCells) {
    const Basis real = calc_real_basis(cell);
    for (const Mat33& g : orientations()) {
      for (const HolderSettings& holder : holders()) {
        for (const Vec3& t : targets) {
          const Vec3 c = real.combine(t.x, t.y, t.z);
          const auto solution = tilt_to_centre(holder, g.transpose().multiply(c));
          ASSERT_TRUE(solution);
          const Mat33 tilted = tilted_orientation(g, holder, solution->tilt);
          // When the opposite pole is chosen, -c is the one that must reach the centre.
          const Vec3 s = tilted.transpose().multiply(solution->opposite ? -c : c);
          // The tolerance is 1e-4 degrees from +z.
          EXPECT_LT(degrees_from_centre(s), 1e-4) << t.x << ' ' << t.y << ' ' << t.z;
        }
      }
    }
  }
}

// The holder's rotation and the tilted orientation against turns composed from elementary
// matrices, for every pole of a small set.
TEST(HolderTilt, EveryPoleMovesByTheHolderRotation) {
  const HolderTilt tilts[] = {{10, 0}, {0, -20}, {25, 15}, {-35, 28}, {70, -80}};
  const Basis real = calc_real_basis(kCells[2]);
  for (const HolderSettings& holder : holders()) {
    for (const HolderTilt& tilt : tilts) {
      const Mat33 want = expected_rotation(holder, tilt.alpha_deg, tilt.beta_deg);
      const Mat33 got = holder_rotation(holder, tilt);
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[i][j], want[i][j], 1e-12);
      }
      for (const Mat33& g : orientations()) {
        const Mat33 tilted = tilted_orientation(g, holder, tilt);
        for (int u = -1; u <= 1; ++u) {
          for (int v = -1; v <= 1; ++v) {
            for (int w = -1; w <= 1; ++w) {
              const Vec3 c = real.combine(u, v, w);
              // The holder rotation applied to the untilted sample vector. Matching it for every
              // pole requires tilted = g·want^T.
              const Vec3 expected = want.multiply(g.transpose().multiply(c));
              const Vec3 moved = tilted.transpose().multiply(c);
              EXPECT_NEAR(moved.dist(expected), 0, 1e-12) << u << ' ' << v << ' ' << w;
            }
          }
        }
      }
    }
  }
}

struct SenseCase {
  const char* name;
  bool alpha_flipped, beta_flipped;
  double alpha_sign, beta_sign;
};

std::ostream& operator<<(std::ostream& os, const SenseCase& c) { return os << c.name; }

class Senses : public testing::TestWithParam<SenseCase> {};

TEST_P(Senses, AFlipNegatesThatReading) {
  const SenseCase& c = GetParam();
  HolderSettings flipped;
  flipped.alpha_flipped = c.alpha_flipped;
  flipped.beta_flipped = c.beta_flipped;
  // Reflecting the sign of each reading is checked on a (1,1,1) target.
  const Vec3 s{1, 1, 1};
  const auto plain = tilt_to_centre(HolderSettings{}, s);
  const auto turned = tilt_to_centre(flipped, s);
  ASSERT_TRUE(plain && turned);
  EXPECT_NEAR(turned->tilt.alpha_deg, c.alpha_sign * plain->tilt.alpha_deg, 1e-12);
  EXPECT_NEAR(turned->tilt.beta_deg, c.beta_sign * plain->tilt.beta_deg, 1e-12);
  // The same readings on the flipped holder turn the other way.
  const Mat33 r = holder_rotation(flipped, {20, 10});
  const Mat33 want = holder_rotation({}, {c.alpha_sign * 20, c.beta_sign * 10});
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(r[i][j], want[i][j], 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Holder, Senses,
                         testing::Values(SenseCase{"alpha", true, false, -1, 1},
                                         SenseCase{"beta", false, true, 1, -1},
                                         SenseCase{"both", true, true, -1, -1}),
                         testing::PrintToStringParamName());

struct ReachCase {
  const char* name;
  Vec3 s;
  double alpha_limit, beta_limit;
  bool reachable, opposite;
  double alpha, beta;
};

std::ostream& operator<<(std::ostream& os, const ReachCase& c) { return os << c.name; }

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, LimitsAndOpposites) {
  const ReachCase& c = GetParam();
  HolderSettings holder;
  holder.alpha_limit_deg = c.alpha_limit;
  holder.beta_limit_deg = c.beta_limit;
  const auto solution = tilt_to_centre(holder, c.s);
  ASSERT_TRUE(solution);
  EXPECT_EQ(solution->reachable, c.reachable);
  EXPECT_EQ(solution->opposite, c.opposite);
  EXPECT_NEAR(solution->tilt.alpha_deg, c.alpha, 1e-9);
  EXPECT_NEAR(solution->tilt.beta_deg, c.beta, 1e-9);
}

// A [0 1 1] target needs α = 45, past a limit of 40: the reading is still reported, but as
// unreachable. Lower-hemisphere targets are met through their opposite. [1 0 0] needs β = -90
// directly and +90 through its opposite, and the target itself is kept. (0.2, 0, -1) would need β
// beyond 90, while its opposite needs atan(0.2), about 11.3 degrees.
INSTANTIATE_TEST_SUITE_P(
    Holder, Reach,
    testing::Values(ReachCase{"alpha_beyond_limit", {0, 1, 1}, 40, 30, false, false, 45, 0},
                    ReachCase{"alpha_within_wider_limit", {0, 1, 1}, 50, 30, true, false, 45, 0},
                    ReachCase{"beta_beyond_limit", {1, 1, 1}, 40, 30, false, false, kCubeTilt, -45},
                    ReachCase{"lower_hemisphere_opposite", {0, 1, -1}, 50, 30, true, true, -45, 0},
                    ReachCase{"edge_on_nearer_of_two", {1, 0, 0}, 40, 30, false, false, 0, -90},
                    ReachCase{"opposite_only_within",
                              {0.2, 0, -1},
                              40,
                              90,
                              true,
                              true,
                              0,
                              std::atan2(0.2, 1) / kDegree}),
    testing::PrintToStringParamName());

// A zero, NaN or infinite target gives no solution at all, instead of readings.
TEST(HolderTilt, NoSolutionForZeroOrNonFinite) {
  EXPECT_FALSE(tilt_to_centre({}, {0, 0, 0}));
  EXPECT_FALSE(tilt_to_centre({}, {std::nan(""), 0, 1}));
  EXPECT_FALSE(tilt_to_centre({}, {0, std::numeric_limits<double>::infinity(), 1}));
}

}  // namespace
}  // namespace kyrenite
