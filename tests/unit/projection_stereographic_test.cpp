#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "projection/stereographic.h"

namespace kyrenite {
namespace {

struct ProjectionCase {
  const char* name;
  double x, y, z;
  bool shown;
  double prj_y, prj_z;  // expected map point when shown
};

const ProjectionCase kCases[] = {
    {"projection direction at the centre", -5, 0, 0, true, 0, 0},
    {"short multiple of the projection direction", -0.5, 0, 0, true, 0, 0},
    {"perpendicular up lands on the primitive", 0, 3, 0, true, 100, 0},
    {"perpendicular left lands on the primitive", 0, 0, -2, true, 0, -100},
    {"45 degrees from the centre", -1, 1, 0, true, 100 / (1 + std::sqrt(2.0)), 0},
    {"cube diagonal", -1, 1, 1, true, 36.60254037844386, 36.60254037844386},
    {"just inside the band beyond the rim", 0.01, 1, 0, true, 101.00500, 0},
    {"length exactly at the threshold", -0.00001, 0, 0, true, 0, 0},
    {"opposite to the projection direction", 1, 0, 0, false, 0, 0},
    {"just past the band beyond the rim", 0.0101, 1, 0, false, 0, 0},
    {"zero vector", 0, 0, 0, false, 0, 0},
    {"too short", 0.000001, 0, 0, false, 0, 0},
};

class StereographicProjection : public testing::TestWithParam<ProjectionCase> {};

TEST_P(StereographicProjection, ProjectsOrRefusesAndRestoresTheAxis) {
  const ProjectionCase& c = GetParam();
  State s;
  s.SL1 = 0.3;
  s.SL2 = -0.4;
  s.SL3 = 0.5;
  s.prj_x = 7;
  s.prj_y = 8;
  s.prj_z = 9;

  EXPECT_EQ(calc_projected_r_point(s, c.x, c.y, c.z), c.shown);

  EXPECT_EQ(s.SL1, 0.3);
  EXPECT_EQ(s.SL2, -0.4);
  EXPECT_EQ(s.SL3, 0.5);
  if (c.shown) {
    EXPECT_NEAR(s.prj_x, 0, 1e-9);
    EXPECT_NEAR(s.prj_y, c.prj_y, 1e-5);
    EXPECT_NEAR(s.prj_z, c.prj_z, 1e-5);
  } else {
    EXPECT_EQ(s.prj_x, 7);
    EXPECT_EQ(s.prj_y, 8);
    EXPECT_EQ(s.prj_z, 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StereographicProjection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProjectionCase>& param_info) {
                           std::string name;
                           for (const char* p = param_info.param.name; *p; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(StereographicProjection, MatchesTheClosedFormAndIgnoresLength) {
  const double vectors[][3] = {{-2, 1, 3}, {-0.1, -0.7, 0.2}, {0.005, -1, 1}, {-3, -1, -1}};
  for (const auto& v : vectors) {
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double u1 = v[0] / r, u2 = v[1] / r, u3 = v[2] / r;
    for (double scale : {1.0, 0.01, 250.0}) {
      State s;
      ASSERT_TRUE(calc_projected_r_point(s, scale * v[0], scale * v[1], scale * v[2]));
      EXPECT_NEAR(s.prj_y, 100 * u2 / (1 - u1), 1e-9);
      EXPECT_NEAR(s.prj_z, 100 * u3 / (1 - u1), 1e-9);
    }
  }
}

TEST(StereographicProjection, AngleFromTheCentreMapsToHundredTanHalf) {
  for (double degrees : {10.0, 30.0, 60.0, 89.0}) {
    const double phi = degrees * kPi / 180;
    State s;
    ASSERT_TRUE(calc_projected_r_point(s, -std::cos(phi), std::sin(phi), 0));
    EXPECT_NEAR(std::hypot(s.prj_y, s.prj_z), 100 * std::tan(phi / 2), 1e-9) << degrees;
  }
}

}  // namespace
}  // namespace kyrenite
