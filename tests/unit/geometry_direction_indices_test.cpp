/*
 * Tests coef_a, coef_b and coef_c, which give a vector's coefficients on a basis, using the turned
 * bases that build_view_frame produces. The parametrised fixture builds ProjectionInputs from each
 * ViewCase in SetUp and keeps the resulting frame. turned() reads planes on the turned reciprocal
 * basis and axes on the turned real basis. The checks cover unit coefficients for the basis
 * vectors themselves, the viewer axis, linearity, and rebuilding a vector from its coefficients.
 * Two unparametrised tests pin the default frame and show that the same vector reads differently
 * on each basis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/direction_indices.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

// The three coefficients of one vector, in basis order a, b, c.
struct Coefs {
  double a, b, c;
};

Coefs coefs(const Basis& basis, const Vec3& v) {
  return {coef_a(basis, v), coef_b(basis, v), coef_c(basis, v)};
}

void expect_coefs(const Coefs& got, double a, double b, double c, double tol) {
  EXPECT_NEAR(got.a, a, tol);
  EXPECT_NEAR(got.b, b, tol);
  EXPECT_NEAR(got.c, c, tol);
}

// The cell's lengths and angles as the cell takes them (90 for a right angle), the direction's
// three indices, whether they name a plane, and the turn in radians.
struct ViewCase {
  const char* name;
  double a, b, c, alpha, beta, gamma;
  double h, k, l;
  bool plane;
  double turn;
};

// Lets gtest print a case by its name when a check fails.
std::ostream& operator<<(std::ostream& os, const ViewCase& s) { return os << s.name; }

class DirectionIndices : public ::testing::TestWithParam<ViewCase> {
 protected:
  ProjectionInputs in;
  ViewFrame frame;
  void SetUp() override {
    const ViewCase& p = GetParam();
    in.cell = {p.a, p.b, p.c, p.alpha, p.beta, p.gamma};
    in.direction = {p.h, p.k, p.l};
    in.direction_kind = p.plane ? DirectionKind::plane : DirectionKind::axis;
    // The turn is stored as a cosine and sine pair, so a turn of 0 gives {1, 0}.
    in.turn = {std::cos(p.turn), std::sin(p.turn)};
    frame = build_view_frame(in);
  }
  // The turned basis the indices are read on.
  const Basis& turned() const {
    return in.direction_kind == DirectionKind::plane ? frame.turned_reciprocal : frame.turned_real;
  }
  // i must be 0, 1 or 2 and picks a, b or c of the basis the indices are read on.
  Vec3 basis(int i) const {
    const Basis& b = turned();
    const Vec3 v[] = {b.a, b.b, b.c};
    return v[i];
  }
  Coefs read(const Vec3& v) const { return coefs(turned(), v); }
  // Length of h·A + k·B + l·C; turning the basis keeps it.
  double direction_length() const {
    const Vec3 a = basis(0), b = basis(1), c = basis(2);
    const Vec3& d = in.direction;
    // Each coordinate of h·A + k·B + l·C, with the direction's x, y and z serving as h, k and l.
    const double x = d.x * a.x + d.y * b.x + d.z * c.x;
    const double y = d.x * a.y + d.y * b.y + d.z * c.y;
    const double z = d.x * a.z + d.y * b.z + d.z * c.z;
    return std::sqrt(x * x + y * y + z * z);
  }
};

TEST_P(DirectionIndices, EachBasisVectorGivesItsUnitCoefficients) {
  for (int i = 0; i < 3; ++i) {
    const Vec3 v = basis(i);
    // The comparisons turn into 1 or 0, so basis(0) must read (1, 0, 0), basis(1) must read (0, 1,
    // 0), and so on.
    expect_coefs(read(v), i == 0, i == 1, i == 2, 1e-12);
  }
}

// The viewer looks along -x, and that unit vector must read as the direction divided by the length
// of h·A + k·B + l·C. For the default cubic (100) case that length is 1, so it reads (1, 0, 0).
TEST_P(DirectionIndices, TheViewerAxisGivesTheNormalisedProjectionIndices) {
  const double n = direction_length();
  expect_coefs(read({-1, 0, 0}), in.direction.x / n, in.direction.y / n, in.direction.z / n, 1e-12);
}

// Doubling the vector must double every coefficient, and one.a·A + one.b·B + one.c·C must give
// back (x, y, z), so reading a vector undoes combining the basis.
TEST_P(DirectionIndices, ScaleWithTheDirectionAndRecombineIt) {
  const double x = 0.3, y = -0.7, z = 1.1;
  const Coefs one = read({x, y, z}), two = read({2 * x, 2 * y, 2 * z});
  expect_coefs(two, 2 * one.a, 2 * one.b, 2 * one.c, 1e-12);
  const Vec3 a = basis(0), b = basis(1), c = basis(2);
  EXPECT_NEAR(one.a * a.x + one.b * b.x + one.c * c.x, x, 1e-12);
  EXPECT_NEAR(one.a * a.y + one.b * b.y + one.c * c.y, y, 1e-12);
  EXPECT_NEAR(one.a * a.z + one.b * b.z + one.c * c.z, z, 1e-12);
}

// The lambda turns each case's name into the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cells, DirectionIndices,
    ::testing::Values(ViewCase{"default", 1, 1, 1, 90, 90, 90, 1, 0, 0, true, 0},
                      ViewCase{"hexagonal_axis", 1, 1, 1.6, 90, 90, 120, 2, -1, 3, false, 0},
                      ViewCase{"hexagonal_plane", 1, 1, 1.6, 90, 90, 120, 1, 1, 0, true, 0.3},
                      ViewCase{"triclinic_plane", 5, 6, 7, 80, 95, 100, 1, -2, 3, true, -1.2},
                      ViewCase{"triclinic_axis", 5, 6, 7, 80, 95, 100, 0, 1, 1, false, 2.0}),
    [](const auto& row) { return std::string(row.param.name); });

// (-0.5, 0.5, 0) reads (0.5, -0.5, 0), so in the default frame a* lies along -x and b* along -y.
TEST(DirectionIndicesDefault, ViewerAxisIsOneZeroZero) {
  const ViewFrame frame = build_view_frame(ProjectionInputs{});
  expect_coefs(coefs(frame.turned_reciprocal, {-1, 0, 0}), 1, 0, 0, 1e-14);
  expect_coefs(coefs(frame.turned_reciprocal, {-0.5, 0.5, 0}), 0.5, -0.5, 0, 1e-14);
}

// The same real vector gives (4, 0, 0) on the reciprocal basis but (1, 0, 0) on the real one, so a
// coefficient depends on which basis it is read on.
TEST(DirectionIndicesDefault, ReadsTheVectorOnTheBasisItIsGiven) {
  ProjectionInputs in;
  in.cell.a = 2;
  const ViewFrame frame = build_view_frame(in);
  const Vec3 a = frame.turned_real.a;                               // the real a in the view frame
  expect_coefs(coefs(frame.turned_reciprocal, a), 4, 0, 0, 1e-12);  // a = 4 a* when |a| = 2
  expect_coefs(coefs(frame.turned_real, a), 1, 0, 0, 1e-12);
}

}  // namespace
}  // namespace kyrenite
