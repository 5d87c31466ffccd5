/*
 * Tests conversions between Bunge Euler angles, rotation matrices and axis-angle pairs. The
 * expected matrices are composed from separately written frame turns. Inputs are 640 angle sets
 * from a fixed seed, including tilts at and near 0 and 180. Round trips are compared as matrices,
 * because angles near a degenerate tilt are not unique. Fixed cases pin how a degenerate turn is
 * folded into φ1, and rotation_problem's classification of matrices that are not rotations.
 */
#include "geometry/euler_orientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kyrenite {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

void expect_matrix_near(const Mat33& got, const Mat33& want, double tolerance) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[i][j], want[i][j], tolerance) << i << ',' << j;
  }
}

// Passive turns of the coordinate frame about z and x, written out on their own.
Mat33 frame_turn_z(double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  // A passive turn: its rows are the turned frame's axes. At 90° the vector (1,0,0) becomes
  // (0,-1,0), since c=0 and s=1.
  return Mat33(c, s, 0, -s, c, 0, 0, 0, 1);
}

Mat33 frame_turn_x(double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return Mat33(1, 0, 0, 0, c, s, 0, -s, c);
}

// Random angles, then the degenerate and nearly degenerate middle angles.
std::vector<EulerAngles> sample_angles() {
  // A fixed seed makes the sample the same on every run. Turns span ±400 so that inputs outside
  // [0,360) are wrapped; the tilt stays in 0..180.
  std::mt19937 random(27);
  std::uniform_real_distribution<double> turn(-400, 400), tilt(0, 180);
  std::vector<EulerAngles> angles;
  for (int n = 0; n < 500; ++n) angles.push_back({turn(random), tilt(random), turn(random)});
  // Seven tilts at or near the degenerate ends, 20 each, added to the 500 random sets.
  for (double Phi : {0.0, 1e-12, 1e-9, 1e-5, 180 - 1e-9, 180 - 1e-5, 180.0}) {
    for (int n = 0; n < 20; ++n) angles.push_back({turn(random), Phi, turn(random)});
  }
  return angles;
}

TEST(Euler, MatrixIsTheThreeFrameTurnsInBungeOrder) {
  for (const EulerAngles& e : sample_angles()) {
    // The rightmost factor applies first: φ1 about z, then Φ about x, then φ2 about z.
    const Mat33 composed =
        frame_turn_z(e.phi2).multiply(frame_turn_x(e.Phi)).multiply(frame_turn_z(e.phi1));
    expect_matrix_near(matrix_from_euler(e), composed, 1e-14);
  }
}

// Results must lie in the normalised ranges. Only the matrix is compared, since near Φ = 0 or 180
// many angle sets give one matrix.
TEST(Euler, MatrixToAnglesAndBackGivesTheSameMatrix) {
  for (const EulerAngles& e : sample_angles()) {
    const Mat33 g = matrix_from_euler(e);
    const EulerAngles back = euler_from_matrix(g);
    EXPECT_GE(back.phi1, 0);
    EXPECT_LT(back.phi1, 360);
    EXPECT_GE(back.Phi, 0);
    EXPECT_LE(back.Phi, 180);
    EXPECT_GE(back.phi2, 0);
    EXPECT_LT(back.phi2, 360);
    expect_matrix_near(matrix_from_euler(back), g, 1e-12);
  }
}

// Gives a difference in [-180,180], so turns a whole revolution apart compare equal: 350 against
// -10 gives remainder(360, 360) = 0.
double wrapped_difference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(Euler, AwayFromTheDegenerateTiltsTheAnglesComeBackThemselves) {
  for (const EulerAngles& e : sample_angles()) {
    // Within 0.01° of a degenerate tilt, φ1 and φ2 are not recoverable on their own, so those
    // samples are skipped.
    if (e.Phi < 0.01 || e.Phi > 179.99) continue;
    const EulerAngles back = euler_from_matrix(matrix_from_euler(e));
    EXPECT_NEAR(wrapped_difference(back.phi1, e.phi1), 0, 1e-9);
    EXPECT_NEAR(back.Phi, e.Phi, 1e-9);
    EXPECT_NEAR(wrapped_difference(back.phi2, e.phi2), 0, 1e-9);
  }
}

struct DegenerateCase {
  const char* name;
  EulerAngles in, out;
};

class DegenerateEuler : public ::testing::TestWithParam<DegenerateCase> {};

// With Φ = 0 only φ1 + φ2 is seen, with Φ = 180 only φ1 - φ2: it all goes into φ1.
TEST_P(DegenerateEuler, PutsTheWholeTurnIntoPhi1) {
  const DegenerateCase& c = GetParam();
  const EulerAngles back = euler_from_matrix(matrix_from_euler(c.in));
  EXPECT_NEAR(back.phi1, c.out.phi1, 1e-10);
  // Exact equality: the degenerate path must return Φ exactly 0 or 180 and φ2 exactly 0.
  EXPECT_EQ(back.Phi, c.out.Phi);
  EXPECT_EQ(back.phi2, c.out.phi2);
}

// Worked results: 30+40 = 70; 300+100 = 400, which wraps to 40; 30−40 = −10, which wraps to 350;
// 100−25 = 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateEuler,
    ::testing::Values(DegenerateCase{"identity", {0, 0, 0}, {0, 0, 0}},
                      DegenerateCase{"sum", {30, 0, 40}, {70, 0, 0}},
                      DegenerateCase{"sum_past_360", {300, 0, 100}, {40, 0, 0}},
                      DegenerateCase{"difference", {30, 180, 40}, {350, 180, 0}},
                      DegenerateCase{"difference_positive", {100, 180, 25}, {75, 180, 0}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(AxisAngle, MatrixToAxisAngleAndBackGivesTheSameMatrix) {
  std::vector<Mat33> matrices;
  for (const EulerAngles& e : sample_angles()) matrices.push_back(matrix_from_euler(e));
  // Angles at 0, just above it, 90, and at and just below 180. The axis (1,-2,0.5) is not of unit
  // length, yet the returned axis is checked for unit length.
  for (double angle : {0.0, 1e-7, 90.0, 179.9999, 180.0}) {
    matrices.push_back(matrix_from_axis_angle({{1, -2, 0.5}, angle}));
    matrices.push_back(matrix_from_axis_angle({{0, 0, -1}, angle}));
  }
  for (const Mat33& g : matrices) {
    const AxisAngle turn = axis_angle_from_matrix(g);
    EXPECT_NEAR(turn.axis.length(), 1, 1e-12);
    EXPECT_GE(turn.angle_deg, 0);
    EXPECT_LE(turn.angle_deg, 180);
    expect_matrix_near(matrix_from_axis_angle(turn), g, 1e-9);
  }
}

// φ1 = 30 alone turns the crystal's axes 30 degrees anticlockwise about sample Z: the crystal's
// x axis lies at (cos 30, sin 30, 0) in the sample frame.
TEST(AxisAngle, SenseIsTheCrystalAxesTurnedRightHandedly) {
  const Mat33 g = matrix_from_euler({30, 0, 0});
  const Vec3 crystal_x = g.transpose().multiply({1, 0, 0});
  EXPECT_NEAR(crystal_x.x, std::cos(30 * kDegree), 1e-15);
  EXPECT_NEAR(crystal_x.y, std::sin(30 * kDegree), 1e-15);
  const AxisAngle turn = axis_angle_from_matrix(g);
  EXPECT_NEAR(turn.angle_deg, 30, 1e-12);
  EXPECT_NEAR(turn.axis.z, 1, 1e-15);
  // Φ = 120 alone gives a 120° turn about x.
  const AxisAngle half = axis_angle_from_matrix(matrix_from_euler({0, 120, 0}));
  EXPECT_NEAR(half.angle_deg, 120, 1e-12);
  EXPECT_NEAR(half.axis.x, 1, 1e-15);
}

struct MatrixCase {
  const char* name;
  Mat33 g;
  RotationProblem problem;
};

class TypedMatrix : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(TypedMatrix, IsARotationWithinOneMillionth) {
  // Expects the named RotationProblem for each matrix.
  EXPECT_EQ(rotation_problem(GetParam().g), GetParam().problem);
}

const Mat33 kTurned = matrix_from_euler({10, 20, 30});

// Changes a single element, [1][2], so the matrix is no longer exactly orthonormal.
Mat33 nudged(Mat33 g, double by) {
  g[1][2] += by;
  return g;
}

// The mirror and the inversion keep orthonormal rows but have determinant −1, so they are
// not_proper. Scaling, a repeated row or a NaN are not_orthonormal. An error of 1e-7 passes and
// one of 1e-5 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedMatrix,
    ::testing::Values(
        MatrixCase{"identity", Mat33(), RotationProblem::none},
        MatrixCase{"turned", kTurned, RotationProblem::none},
        MatrixCase{"off_by_a_tenth_of_the_tolerance", nudged(kTurned, 1e-7), RotationProblem::none},
        MatrixCase{"off_by_ten_times_the_tolerance", nudged(kTurned, 1e-5),
                   RotationProblem::not_orthonormal},
        MatrixCase{"mirror", Mat33(1, 0, 0, 0, 1, 0, 0, 0, -1), RotationProblem::not_proper},
        MatrixCase{"inversion", Mat33(-1, 0, 0, 0, -1, 0, 0, 0, -1), RotationProblem::not_proper},
        MatrixCase{"scaled", Mat33(2, 0, 0, 0, 2, 0, 0, 0, 2), RotationProblem::not_orthonormal},
        MatrixCase{"rows_repeated", Mat33(1, 0, 0, 1, 0, 0, 0, 0, 1),
                   RotationProblem::not_orthonormal},
        MatrixCase{"not_a_number", Mat33(NAN, 0, 0, 0, 1, 0, 0, 0, 1),
                   RotationProblem::not_orthonormal}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace kyrenite
