#include <gtest/gtest.h>

#include <array>

#include "geometry/lattice_basis.h"

namespace kyrenite {
namespace {

using V3 = std::array<double, 3>;

struct Constants {
  double a, b, c, alpha, beta, gamma;
};

struct CellCase {
  const char* name;
  Constants in;
  V3 real_b, real_c;
  double volume;
  double tolerance;
};

std::ostream& operator<<(std::ostream& os, const CellCase& c) { return os << c.name; }

class LatticeBasis : public ::testing::TestWithParam<CellCase> {
 protected:
  State s;
  void SetUp() override {
    const Constants& c = GetParam().in;
    s.at = c.a, s.bt = c.b, s.ct = c.c;
    s.alphat = c.alpha, s.betat = c.beta, s.gammat = c.gamma;
    calc_real_basis(s);
    calc_reci_basis(s);
  }
  V3 a() const { return {s.real_xa, s.real_ya, s.real_za}; }
  V3 b() const { return {s.real_xb, s.real_yb, s.real_zb}; }
  V3 c() const { return {s.real_xc, s.real_yc, s.real_zc}; }
  V3 ra() const { return {s.reci_xa, s.reci_ya, s.reci_za}; }
  V3 rb() const { return {s.reci_xb, s.reci_yb, s.reci_zb}; }
  V3 rc() const { return {s.reci_xc, s.reci_yc, s.reci_zc}; }
};

double dot(const V3& u, const V3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

void expect_near(const V3& got, const V3& want, double tol) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "component " << i;
}

TEST_P(LatticeBasis, MatchesTheKnownCell) {
  const CellCase& p = GetParam();
  EXPECT_EQ(a(), (V3{p.in.a, 0, 0}));
  expect_near(b(), p.real_b, p.tolerance);
  expect_near(c(), p.real_c, p.tolerance);
  EXPECT_NEAR(cell_volume(s), p.volume, p.tolerance * p.volume);
}

TEST_P(LatticeBasis, ReciprocalIsDualToReal) {
  const V3 real[] = {a(), b(), c()};
  const V3 reci[] = {ra(), rb(), rc()};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(dot(real[i], reci[j]), i == j ? 1 : 0, 1e-14);
  }
}

TEST_P(LatticeBasis, SavedCopiesEqualTheWorkingFields) {
  EXPECT_EQ(a(), (V3{s.s_real_xa, s.s_real_ya, s.s_real_za}));
  EXPECT_EQ(b(), (V3{s.s_real_xb, s.s_real_yb, s.s_real_zb}));
  EXPECT_EQ(c(), (V3{s.s_real_xc, s.s_real_yc, s.s_real_zc}));
  EXPECT_EQ(ra(), (V3{s.s_reci_xa, s.s_reci_ya, s.s_reci_za}));
  EXPECT_EQ(rb(), (V3{s.s_reci_xb, s.s_reci_yb, s.s_reci_zb}));
  EXPECT_EQ(rc(), (V3{s.s_reci_xc, s.s_reci_yc, s.s_reci_zc}));
}

// clang-format off
const CellCase kCells[] = {
    {"cubic",        {1, 1, 1, 90, 90, 90},    {0, 0.9999999999999989, 0},
                     {0, 0, 0.9999999999999978},            1,         1e-14},
    {"hexagonal",    {1, 1, 1.6, 90, 90, 120}, {-0.49999994537662, 0.86602543532126, 0},
                     {0, 0, 1.6},                           1.3856407, 1e-7},
    {"rhombohedral", {1, 1, 1, 60, 60, 60},    {0.50000003, 0.86602539, 0},
                     {0.50000003, 0.28867514, 0.81649656},  0.70710675, 1e-8},
    {"triclinic",    {5, 6, 7, 80, 95, 100},   {-1.0418888, 5.9088466, 0},
                     {-0.61008985, 1.12671388, 6.88173715}, 203.31564, 1e-7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cells, LatticeBasis, ::testing::ValuesIn(kCells),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LatticeBasisExact, CubicHasExactZerosOffTheDiagonal) {
  State s;
  calc_real_basis(s);
  calc_reci_basis(s);
  EXPECT_EQ(s.real_yb, 0.9999999999999989);
  EXPECT_EQ(s.real_zc, 0.9999999999999978);
  for (double off : {s.real_xb, s.real_zb, s.real_xc, s.real_yc, s.reci_ya, s.reci_za, s.reci_xb,
                     s.reci_zb, s.reci_xc, s.reci_yc}) {
    EXPECT_EQ(off, 0);
  }
  for (double diag : {s.reci_xa, s.reci_yb, s.reci_zc}) EXPECT_NEAR(diag, 1, 3e-15);
}

TEST(LatticeBasisExact, HexagonalReciprocal) {
  State s;
  s.ct = 1.6, s.gammat = 120;
  calc_real_basis(s);
  calc_reci_basis(s);
  EXPECT_EQ(s.real_xb, -0.49999994537661685);
  EXPECT_NEAR(s.reci_xa, 1, 1e-14);
  EXPECT_NEAR(s.reci_ya, 0.57735019, 1e-8);
  EXPECT_NEAR(s.reci_zc, 0.625, 1e-14);
}

}  // namespace
}  // namespace kyrenite
