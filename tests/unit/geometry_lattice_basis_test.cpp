/*
 * Tests calc_real_basis, calc_reci_basis and cell_volume on four known cells and two pinned exact
 * cases. The fixture builds the real basis from each case's constants in SetUp, then the
 * reciprocal basis from it. a must come out exactly as (a, 0, 0), while b, c and the volume are
 * compared within each case's tolerance. Every real vector must have a dot product of 1 with its
 * reciprocal partner and 0 with the other two. The exact tests pin floating-point results bit for
 * bit, so a change to the order of operations in the basis code makes them fail.
 */
#include <gtest/gtest.h>

#include <array>

#include "geometry/lattice_basis.h"

namespace kyrenite {
namespace {

using V3 = std::array<double, 3>;

struct Constants {
  double a, b, c, alpha, beta, gamma;
};

// Expected b and c, the expected volume and the tolerance used for the vectors; the volume check
// scales that tolerance by the volume.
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
  Basis real_basis, reci_basis;
  void SetUp() override {
    const Constants& c = GetParam().in;
    real_basis = calc_real_basis(Cell{c.a, c.b, c.c, c.alpha, c.beta, c.gamma});
    reci_basis = calc_reci_basis(real_basis);
  }
  // Converts to an array so that the vector checks below can loop over components.
  static V3 of(const Vec3& v) { return {v.x, v.y, v.z}; }
  V3 a() const { return of(real_basis.a); }
  V3 b() const { return of(real_basis.b); }
  V3 c() const { return of(real_basis.c); }
  V3 ra() const { return of(reci_basis.a); }
  V3 rb() const { return of(reci_basis.b); }
  V3 rc() const { return of(reci_basis.c); }
};

double dot(const V3& u, const V3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

void expect_near(const V3& got, const V3& want, double tol) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "component " << i;
}

TEST_P(LatticeBasis, MatchesTheKnownCell) {
  const CellCase& p = GetParam();
  // EXPECT_EQ rather than a tolerance: a is placed along x with no rounding at all.
  EXPECT_EQ(a(), (V3{p.in.a, 0, 0}));
  expect_near(b(), p.real_b, p.tolerance);
  expect_near(c(), p.real_c, p.tolerance);
  // The tolerance is relative here, so 1e-7 of the triclinic volume of about 203 allows about
  // 2e-5.
  EXPECT_NEAR(cell_volume(real_basis), p.volume, p.tolerance * p.volume);
}

TEST_P(LatticeBasis, ReciprocalIsDualToReal) {
  const V3 real[] = {a(), b(), c()};
  const V3 reci[] = {ra(), rb(), rc()};
  for (int i = 0; i < 3; ++i) {
    // The 1e-14 tolerance is absolute and holds even for the triclinic cell with lengths 5 to 7.
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(dot(real[i], reci[j]), i == j ? 1 : 0, 1e-14);
  }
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

// In the cubic default, b.y and c.z fall just short of 1 while every off-diagonal entry of both
// bases must be an exact zero.
TEST(LatticeBasisExact, CubicHasExactZerosOffTheDiagonal) {
  const Basis real = calc_real_basis(Cell{});
  const Basis reci = calc_reci_basis(real);
  EXPECT_EQ(real.b.y, 0.9999999999999989);
  EXPECT_EQ(real.c.z, 0.9999999999999978);
  for (double off : {real.b.x, real.b.z, real.c.x, real.c.y, reci.a.y, reci.a.z, reci.b.x, reci.b.z,
                     reci.c.x, reci.c.y}) {
    EXPECT_EQ(off, 0);
  }
  for (double diag : {reci.a.x, reci.b.y, reci.c.z}) EXPECT_NEAR(diag, 1, 3e-15);
}

TEST(LatticeBasisExact, HexagonalReciprocal) {
  Cell cell;
  cell.c = 1.6, cell.gamma = 120;
  const Basis real = calc_real_basis(cell);
  const Basis reci = calc_reci_basis(real);
  EXPECT_EQ(real.b.x, -0.49999994537661685);
  EXPECT_NEAR(reci.a.x, 1, 1e-14);
  EXPECT_NEAR(reci.a.y, 0.57735019, 1e-8);
  // c* equals 1 / 1.6 = 0.625 because the real c is along z and perpendicular to a and b.
  EXPECT_NEAR(reci.c.z, 0.625, 1e-14);
}

}  // namespace
}  // namespace kyrenite
