/*
 * Checks calc_projected_r_point, which projects a direction vector stereographically with the
 * projection direction along -x. The result has x near 0 and the map coordinates in y and z, with
 * the primitive at radius 100. The parameterised cases cover the centre, the rim, the narrow band
 * just beyond the rim and the vectors it refuses. The closed-form test shows that only the
 * direction of the vector matters, and map_point takes z as map x and y as map y.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "model/constants.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

struct ProjectionCase {
  const char* name;
  double x, y, z;
  bool shown;
  double prj_y, prj_z;  // expected map point when shown
};

// Vectors along -x go to the centre, and a vector 45 degrees from it lands at 100 tan 22.5°.
// (0.01, 1, 0) lands at about 101.005 and is still shown, while (0.0101, 1, 0) is refused; a
// length of 1e-5 passes and 1e-6 does not.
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

TEST_P(StereographicProjection, ProjectsOrRefuses) {
  const ProjectionCase& c = GetParam();
  const auto prj = calc_projected_r_point({c.x, c.y, c.z});
  // A refused vector yields an empty optional, so the point is read only for shown cases.
  ASSERT_EQ(prj.has_value(), c.shown);
  if (c.shown) {
    EXPECT_NEAR(prj->x, 0, 1e-9);
    EXPECT_NEAR(prj->y, c.prj_y, 1e-5);
    EXPECT_NEAR(prj->z, c.prj_z, 1e-5);
    const MapPoint p = map_point(*prj);
    EXPECT_EQ(p.x, prj->z);
    EXPECT_EQ(p.y, prj->y);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StereographicProjection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProjectionCase>& param_info) {
                           // gtest test names may contain only letters, digits and underscores, so
                           // every other character of the case name becomes '_'.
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
    // With unit components u, a shown point is (100 u2 / (1 - u1), 100 u3 / (1 - u1)); scaling the
    // vector by 0.01 or 250 must not change it.
    const double u1 = v[0] / r, u2 = v[1] / r, u3 = v[2] / r;
    for (double scale : {1.0, 0.01, 250.0}) {
      const auto prj = calc_projected_r_point({scale * v[0], scale * v[1], scale * v[2]});
      ASSERT_TRUE(prj.has_value());
      EXPECT_NEAR(prj->y, 100 * u2 / (1 - u1), 1e-9);
      EXPECT_NEAR(prj->z, 100 * u3 / (1 - u1), 1e-9);
    }
  }
}

TEST(StereographicProjection, AngleFromTheCentreMapsToHundredTanHalf) {
  // A vector at angle phi from -x lands at radius 100 tan(phi / 2); for example, 60 degrees gives
  // about 57.7.
  for (double degrees : {10.0, 30.0, 60.0, 89.0}) {
    const double phi = degrees * kDrawingPi / 180;
    const auto prj = calc_projected_r_point({-std::cos(phi), std::sin(phi), 0});
    ASSERT_TRUE(prj.has_value());
    EXPECT_NEAR(std::hypot(prj->y, prj->z), 100 * std::tan(phi / 2), 1e-9) << degrees;
  }
}

}  // namespace
}  // namespace kyrenite
