#include <gtest/gtest.h>

#include <cmath>

#include "geometry/direction_indices.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

struct Coefs {
  double a, b, c;
};

Coefs coefs(const State& s, double x, double y, double z) {
  return {coef_a(s, x, y, z), coef_b(s, x, y, z), coef_c(s, x, y, z)};
}

void expect_coefs(const Coefs& got, double a, double b, double c, double tol) {
  EXPECT_NEAR(got.a, a, tol);
  EXPECT_NEAR(got.b, b, tol);
  EXPECT_NEAR(got.c, c, tol);
}

struct ViewCase {
  const char* name;
  double a, b, c, alpha, beta, gamma;
  double h, k, l;
  bool plane;
  double turn;
};

std::ostream& operator<<(std::ostream& os, const ViewCase& s) { return os << s.name; }

class DirectionIndices : public ::testing::TestWithParam<ViewCase> {
 protected:
  State s;
  void SetUp() override {
    const ViewCase& p = GetParam();
    s.at = p.a, s.bt = p.b, s.ct = p.c, s.alphat = p.alpha, s.betat = p.beta, s.gammat = p.gamma;
    s.ht = p.h, s.kt = p.k, s.lt = p.l;
    s.面方位投影 = p.plane, s.軸方位投影 = !p.plane;
    s.Coss = std::cos(p.turn), s.Sins = std::sin(p.turn);
    build_view_frame(s);
  }
  Vec3 basis(int i) const {
    if (s.面方位投影) {
      const Vec3 v[] = {
          {s.xatt, s.yatt, s.zatt}, {s.xbtt, s.ybtt, s.zbtt}, {s.xctt, s.yctt, s.zctt}};
      return v[i];
    }
    const Vec3 v[] = {{s.z_xatt, s.z_yatt, s.z_zatt},
                      {s.z_xbtt, s.z_ybtt, s.z_zbtt},
                      {s.z_xctt, s.z_yctt, s.z_zctt}};
    return v[i];
  }
  // Length of h·A + k·B + l·C; turning the basis keeps it.
  double direction_length() const {
    const Vec3 a = basis(0), b = basis(1), c = basis(2);
    const double x = s.ht * a.x + s.kt * b.x + s.lt * c.x;
    const double y = s.ht * a.y + s.kt * b.y + s.lt * c.y;
    const double z = s.ht * a.z + s.kt * b.z + s.lt * c.z;
    return std::sqrt(x * x + y * y + z * z);
  }
};

TEST_P(DirectionIndices, EachBasisVectorGivesItsUnitCoefficients) {
  for (int i = 0; i < 3; ++i) {
    const Vec3 v = basis(i);
    expect_coefs(coefs(s, v.x, v.y, v.z), i == 0, i == 1, i == 2, 1e-12);
  }
}

TEST_P(DirectionIndices, TheViewerAxisGivesTheNormalisedProjectionIndices) {
  const double n = direction_length();
  expect_coefs(coefs(s, -1, 0, 0), s.ht / n, s.kt / n, s.lt / n, 1e-12);
}

TEST_P(DirectionIndices, ScaleWithTheDirectionAndRecombineIt) {
  const double x = 0.3, y = -0.7, z = 1.1;
  const Coefs one = coefs(s, x, y, z), two = coefs(s, 2 * x, 2 * y, 2 * z);
  expect_coefs(two, 2 * one.a, 2 * one.b, 2 * one.c, 1e-12);
  const Vec3 a = basis(0), b = basis(1), c = basis(2);
  EXPECT_NEAR(one.a * a.x + one.b * b.x + one.c * c.x, x, 1e-12);
  EXPECT_NEAR(one.a * a.y + one.b * b.y + one.c * c.y, y, 1e-12);
  EXPECT_NEAR(one.a * a.z + one.b * b.z + one.c * c.z, z, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DirectionIndices,
    ::testing::Values(ViewCase{"default", 1, 1, 1, 90, 90, 90, 1, 0, 0, true, 0},
                      ViewCase{"hexagonal_axis", 1, 1, 1.6, 90, 90, 120, 2, -1, 3, false, 0},
                      ViewCase{"hexagonal_plane", 1, 1, 1.6, 90, 90, 120, 1, 1, 0, true, 0.3},
                      ViewCase{"triclinic_plane", 5, 6, 7, 80, 95, 100, 1, -2, 3, true, -1.2},
                      ViewCase{"triclinic_axis", 5, 6, 7, 80, 95, 100, 0, 1, 1, false, 2.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DirectionIndicesDefault, ViewerAxisIsOneZeroZero) {
  State s;
  build_view_frame(s);
  expect_coefs(coefs(s, -1, 0, 0), 1, 0, 0, 1e-14);
  expect_coefs(coefs(s, -0.5, 0.5, 0), 0.5, -0.5, 0, 1e-14);
}

TEST(DirectionIndicesDefault, ReadsTheProjectionKindAtEachCall) {
  State s;
  s.at = 2;
  build_view_frame(s);
  const double x = s.z_xatt, y = s.z_yatt, z = s.z_zatt;  // the real a in the view frame
  expect_coefs(coefs(s, x, y, z), 4, 0, 0, 1e-12);        // a = 4 a* when |a| = 2
  s.面方位投影 = false, s.軸方位投影 = true;
  expect_coefs(coefs(s, x, y, z), 1, 0, 0, 1e-12);
}

}  // namespace
}  // namespace kyrenite
