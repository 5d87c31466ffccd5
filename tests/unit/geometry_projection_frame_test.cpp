/*
 * Checks build_view_frame for cubic directions: the rows of its rotation CS against fixed values,
 * that CS is right-handed, and that it carries the projection direction onto the negative first
 * axis. Further tests cover how the frame behaves when the indices are scaled, how turn_into_view
 * applies CS and then an in-plane turn about the first axis, and that build_view_frame stores
 * turned copies of both the real and reciprocal bases for planes and for axes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

using Row = std::array<double, 3>;

// h, k, l give the viewing direction; r1, r2 and r3 are the expected rows of CS.
struct FrameCase {
  const char* name;
  double h, k, l;
  Row r1, r2, r3;
};

std::ostream& operator<<(std::ostream& os, const FrameCase& c) { return os << c.name; }

// Only the direction is set; every other input keeps the ProjectionInputs defaults.
ViewFrame cubic_frame(double h, double k, double l) {
  ProjectionInputs in;
  in.direction = {h, k, l};
  return build_view_frame(in);
}

Row row(const ViewFrame& f, int i) {
  const Vec3 r = f.rotation.CS.row_copy(i);
  return {r.x, r.y, r.z};
}

class CubicFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CubicFrame, RowsMatch) {
  const FrameCase& c = GetParam();
  const ViewFrame s = cubic_frame(c.h, c.k, c.l);
  const Row rows[] = {row(s, 0), row(s, 1), row(s, 2)};
  const Row want[] = {c.r1, c.r2, c.r3};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rows[i][j], want[i][j], 1e-8) << i << ',' << j;
  }
  // SL must equal the first row of CS.
  EXPECT_NEAR(s.rotation.SL.x, c.r1[0], 1e-8);
  EXPECT_NEAR(s.rotation.SL.y, c.r1[1], 1e-8);
  EXPECT_NEAR(s.rotation.SL.z, c.r1[2], 1e-8);
  // The second row must have an exact zero third component.
  EXPECT_EQ(s.rotation.CS[1][2], 0);
}

// Given orthonormal rows, r1 × r2 = r3 means the rotation is proper. CS·d = (-|d|, 0, 0) places
// the direction along the negative first axis.
TEST_P(CubicFrame, IsARightHandedRotationThatSendsDToTheNegativeFirstAxis) {
  const FrameCase& c = GetParam();
  const ViewFrame s = cubic_frame(c.h, c.k, c.l);
  const Mat33& CS = s.rotation.CS;
  const Vec3 r1_x_r2 = CS.row_copy(0).cross(CS.row_copy(1)), r3 = CS.row_copy(2);
  EXPECT_NEAR(r1_x_r2.x, r3.x, 1e-15);
  EXPECT_NEAR(r1_x_r2.y, r3.y, 1e-15);
  EXPECT_NEAR(r1_x_r2.z, r3.z, 1e-15);
  const Vec3 d = projection_direction(s.incident(), {c.h, c.k, c.l});
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const Vec3 rotated = CS.multiply(d);
  EXPECT_NEAR(rotated.x, -length, 1e-14);
  EXPECT_NEAR(rotated.y, 0, 1e-14);
  EXPECT_NEAR(rotated.z, 0, 1e-14);
}

// The expected values are rounded to eight decimals, which is why RowsMatch allows 1e-8.
constexpr double q3 = 0.57735027, q2 = 0.70710678, q6 = 0.40824829, q23 = 0.81649658;

INSTANTIATE_TEST_SUITE_P(
    Directions, CubicFrame,
    ::testing::Values(FrameCase{"h100", 1, 0, 0, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                      FrameCase{"l001", 0, 0, 1, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                      FrameCase{"l00m1", 0, 0, -1, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                      FrameCase{"h111", 1, 1, 1, {-q3, -q3, -q3}, {q2, -q2, 0}, {-q6, -q6, q23}},
                      FrameCase{"h110", 1, 1, 0, {-q2, -q2, 0}, {q2, -q2, 0}, {0, 0, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ProjectionFrame, AlongZTakesTheXAxisForTheAzimuth) {
  const ViewFrame s = cubic_frame(0, 0, 1);
  // -0.0 == 0.0 under IEEE comparison, so this checks the value and not its sign.
  EXPECT_EQ(s.rotation.CS[1][0], -0.0);
  EXPECT_EQ(s.rotation.CS[1][1], 1);
}

// A positive factor must leave SL and CS unchanged. A negative factor must only reverse SL; CS is
// not checked for it.
TEST(ProjectionFrame, ScalingTheIndices) {
  const Rotation base = cubic_frame(1, 2, 3).rotation;
  for (double f : {2.0, 0.5, 7.0, -1.0, -3.0}) {
    const Rotation s = cubic_frame(f, 2 * f, 3 * f).rotation;
    const double sign = f > 0 ? 1 : -1;
    EXPECT_NEAR(s.SL.x, sign * base.SL.x, 1e-15) << f;
    EXPECT_NEAR(s.SL.y, sign * base.SL.y, 1e-15) << f;
    EXPECT_NEAR(s.SL.z, sign * base.SL.z, 1e-15) << f;
    if (f > 0) {
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.CS[i][j], base.CS[i][j], 1e-15) << f;
      }
    }
  }
}

TEST(TurnIntoView, AppliesTheInPlaneTurnToTheRotatedVector) {
  const Rotation s = cubic_frame(1, 1, 1).rotation;
  const Vec3 v{0.3, -1.2, 2.5};
  // A default Turn must leave CS·v bit-for-bit unchanged.
  const Vec3 plain = turn_into_view(s, Turn{}, v);
  const Vec3 rotated = s.CS.multiply(v);
  EXPECT_EQ(plain.x, rotated.x);
  EXPECT_EQ(plain.y, rotated.y);
  EXPECT_EQ(plain.z, rotated.z);
  const Turn t{std::cos(0.4), std::sin(0.4)};
  const Vec3 turned = turn_into_view(s, t, v);
  EXPECT_EQ(turned.x, plain.x);
  // The turn mixes the second and third components and leaves the first alone.
  EXPECT_EQ(turned.y, t.cos * plain.y + t.sin * plain.z);
  EXPECT_EQ(turned.z, t.cos * plain.z - t.sin * plain.y);
  // A quarter turn carries the third axis onto the second.
  const Vec3 quarter = turn_into_view(s, Turn{0, 1}, v);
  EXPECT_EQ(quarter.y, plain.z);
  EXPECT_EQ(quarter.z, -plain.y);
}

// For both kinds, in a triclinic cell with a one-radian turn, the stored turned bases must equal
// turn_into_view applied to the plain bases. incident() is the reciprocal basis for planes and the
// real basis for axes.
TEST(BuildViewFrame, TurnsBothBasesWhateverTheProjectionKind) {
  for (bool plane : {true, false}) {
    ProjectionInputs in;
    in.cell = {5, 6, 7, 80, 95, 100};
    in.direction = {1, -2, 3};
    in.direction_kind = plane ? DirectionKind::plane : DirectionKind::axis;
    in.turn = {std::cos(1.0), std::sin(1.0)};
    const ViewFrame s = build_view_frame(in);
    const Vec3 ra = turn_into_view(s.rotation, s.turn, s.reciprocal.a);
    const Vec3 c = turn_into_view(s.rotation, s.turn, s.real.c);
    EXPECT_EQ(s.turned_reciprocal.a.x, ra.x);
    EXPECT_EQ(s.turned_reciprocal.a.z, ra.z);
    EXPECT_EQ(s.turned_real.c.y, c.y);
    EXPECT_EQ(plane ? s.reciprocal.b.x : s.real.b.x, s.incident().b.x);
  }
}

}  // namespace
}  // namespace kyrenite
