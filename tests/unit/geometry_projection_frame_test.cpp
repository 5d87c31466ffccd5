#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/projection_frame.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

using Row = std::array<double, 3>;

struct FrameCase {
  const char* name;
  double h, k, l;
  Row r1, r2, r3;
};

std::ostream& operator<<(std::ostream& os, const FrameCase& c) { return os << c.name; }

State cubic_frame(double h, double k, double l) {
  State s;
  s.ht = h, s.kt = k, s.lt = l;
  build_view_frame(s);
  return s;
}

class CubicFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CubicFrame, RowsMatch) {
  const FrameCase& c = GetParam();
  const State s = cubic_frame(c.h, c.k, c.l);
  const Row rows[] = {{s.CS11, s.CS12, s.CS13}, {s.CS21, s.CS22, s.CS23}, {s.CS31, s.CS32, s.CS33}};
  const Row want[] = {c.r1, c.r2, c.r3};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(rows[i][j], want[i][j], 1e-8) << i << ',' << j;
  }
  EXPECT_NEAR(s.SL1, c.r1[0], 1e-8);
  EXPECT_NEAR(s.SL2, c.r1[1], 1e-8);
  EXPECT_NEAR(s.SL3, c.r1[2], 1e-8);
  EXPECT_EQ(s.CS23, 0);
}

TEST_P(CubicFrame, IsARightHandedRotationThatSendsDToTheNegativeFirstAxis) {
  const FrameCase& c = GetParam();
  const State s = cubic_frame(c.h, c.k, c.l);
  const Row r1{s.CS11, s.CS12, s.CS13}, r2{s.CS21, s.CS22, s.CS23}, r3{s.CS31, s.CS32, s.CS33};
  EXPECT_NEAR(CrossProX(r1[0], r1[1], r1[2], r2[0], r2[1], r2[2], 1), r3[0], 1e-15);
  EXPECT_NEAR(CrossProY(r1[0], r1[1], r1[2], r2[0], r2[1], r2[2], 1), r3[1], 1e-15);
  EXPECT_NEAR(CrossProZ(r1[0], r1[1], r1[2], r2[0], r2[1], r2[2], 1), r3[2], 1e-15);
  const Vec3 d = projection_direction(s);
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  EXPECT_NEAR(rotax(s, d.x, d.y, d.z), -length, 1e-14);
  EXPECT_NEAR(rotay(s, d.x, d.y, d.z), 0, 1e-14);
  EXPECT_NEAR(rotaz(s, d.x, d.y, d.z), 0, 1e-14);
}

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
  const State s = cubic_frame(0, 0, 1);
  EXPECT_EQ(s.CS21, -0.0);
  EXPECT_EQ(s.CS22, 1);
}

TEST(ProjectionFrame, ScalingTheIndices) {
  const State base = cubic_frame(1, 2, 3);
  for (double f : {2.0, 0.5, 7.0, -1.0, -3.0}) {
    const State s = cubic_frame(f, 2 * f, 3 * f);
    const double sign = f > 0 ? 1 : -1;
    EXPECT_NEAR(s.SL1, sign * base.SL1, 1e-15) << f;
    EXPECT_NEAR(s.SL2, sign * base.SL2, 1e-15) << f;
    EXPECT_NEAR(s.SL3, sign * base.SL3, 1e-15) << f;
    if (f > 0) {
      for (auto [got, want] : {std::pair{s.CS11, base.CS11},
                               {s.CS12, base.CS12},
                               {s.CS13, base.CS13},
                               {s.CS21, base.CS21},
                               {s.CS22, base.CS22},
                               {s.CS31, base.CS31},
                               {s.CS32, base.CS32},
                               {s.CS33, base.CS33}}) {
        EXPECT_NEAR(got, want, 1e-15) << f;
      }
    }
  }
}

TEST(TurnIntoView, AppliesTheInPlaneTurnToTheRotatedVector) {
  State s = cubic_frame(1, 1, 1);
  const Vec3 plain = turn_into_view(s, 0.3, -1.2, 2.5);
  EXPECT_EQ(plain.x, rotax(s, 0.3, -1.2, 2.5));
  EXPECT_EQ(plain.y, rotay(s, 0.3, -1.2, 2.5));
  EXPECT_EQ(plain.z, rotaz(s, 0.3, -1.2, 2.5));
  s.Coss = std::cos(0.4), s.Sins = std::sin(0.4);
  const Vec3 turned = turn_into_view(s, 0.3, -1.2, 2.5);
  EXPECT_EQ(turned.x, plain.x);
  EXPECT_EQ(turned.y, s.Coss * plain.y + s.Sins * plain.z);
  EXPECT_EQ(turned.z, s.Coss * plain.z - s.Sins * plain.y);
  // A quarter turn carries the third axis onto the second.
  s.Coss = 0, s.Sins = 1;
  const Vec3 quarter = turn_into_view(s, 0.3, -1.2, 2.5);
  EXPECT_EQ(quarter.y, plain.z);
  EXPECT_EQ(quarter.z, -plain.y);
}

TEST(BuildViewFrame, TurnsBothBasesWhateverTheProjectionKind) {
  for (bool plane : {true, false}) {
    State s;
    s.at = 5, s.bt = 6, s.ct = 7, s.alphat = 80, s.betat = 95, s.gammat = 100;
    s.ht = 1, s.kt = -2, s.lt = 3;
    s.面方位投影 = plane, s.軸方位投影 = !plane;
    s.Coss = std::cos(1.0), s.Sins = std::sin(1.0);
    build_view_frame(s);
    const Vec3 ra = turn_into_view(s, s.reci_xa, s.reci_ya, s.reci_za);
    const Vec3 c = turn_into_view(s, s.real_xc, s.real_yc, s.real_zc);
    EXPECT_EQ(s.xatt, ra.x);
    EXPECT_EQ(s.zatt, ra.z);
    EXPECT_EQ(s.z_yctt, c.y);
    EXPECT_EQ(plane ? s.reci_xb : s.real_xb, s.xbt);
  }
}

}  // namespace
}  // namespace kyrenite
