/*
 * Checks the cell metric's angles, zone axes, plane spacings and direction lengths against closed
 * forms for cubic, hexagonal and monoclinic cells, and against MetricTensors, a second computation
 * built straight from the six constants. angle_of wraps measure and returns NaN when measure gives
 * nothing, so the comparison that follows fails too. kPairs drives three checks: agreement with
 * MetricTensors, symmetry under swapped arguments, and the zone law. Other tests cover precision
 * near 0 and 180 degrees, parallel and zero vectors, the reduced cross product behind common_zone,
 * and check_cell's refusals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/four_index.h"
#include "geometry/measurement.h"
#include "geometry/metric_cell.h"

namespace kyrenite {
namespace {

// Degrees per radian: dividing degrees by it gives radians, and multiplying radians by it gives
// degrees.
constexpr double kDeg = 180 / std::numbers::pi;

// The kind tag decides the metric: MetricTensors::form reads plane indices through the reciprocal
// metric and axis indices through the direct one.
IndexedVector plane(std::int64_t h, std::int64_t k, std::int64_t l) {
  return {DirectionKind::plane, {h, k, l}};
}

IndexedVector axis(std::int64_t u, std::int64_t v, std::int64_t w) {
  return {DirectionKind::axis, {u, v, w}};
}

// Converts the integer indices to doubles and keeps the kind, so a pair can go straight to
// MetricCell::angle_deg.
LatticeVector lattice(const IndexedVector& v) {
  return {v.kind, Vec3(static_cast<double>(v.index[0]), static_cast<double>(v.index[1]),
                       static_cast<double>(v.index[2]))};
}

// EXPECT rather than ASSERT lets the test go on when there is no value, and the NaN returned then
// makes the caller's EXPECT_NEAR fail as well.
double angle_of(const Cell& cell, const IndexedVector& first, const IndexedVector& second) {
  const auto m = measure(MetricCell(cell), first, second);
  EXPECT_TRUE(m.has_value());
  return m ? m->angle_deg : NAN;
}

// An independent route: the direct metric G from the six constants, G* = G^-1 by cofactors, and
// cos phi = x.M.y / sqrt(x.M.x y.M.y); a plane with a direction meets through h.u alone.
class MetricTensors {
 public:
  // G holds a_i a_j cos(angle between them): a·b takes gamma, a·c beta and b·c alpha. For kCubic,
  // G = 16.4025 I, det = 16.4025^3 and G* = I / 16.4025.
  explicit MetricTensors(const Cell& c) {
    const double ca = std::cos(c.alpha / kDeg), cb = std::cos(c.beta / kDeg);
    const double cg = std::cos(c.gamma / kDeg);
    g_[0][0] = c.a * c.a;
    g_[1][1] = c.b * c.b;
    g_[2][2] = c.c * c.c;
    g_[0][1] = g_[1][0] = c.a * c.b * cg;
    g_[0][2] = g_[2][0] = c.a * c.c * cb;
    g_[1][2] = g_[2][1] = c.b * c.c * ca;
    // Laplace expansion along the first row of G.
    const double det =
        g_[0][0] * cofactor(0, 0) + g_[0][1] * cofactor(0, 1) + g_[0][2] * cofactor(0, 2);
    for (int i = 0; i < 3; ++i) {
      // G* is the adjugate (the transposed cofactors) divided by det. G is symmetric, so
      // cofactor(j, i) equals cofactor(i, j) here.
      for (int j = 0; j < 3; ++j) reciprocal_[i][j] = cofactor(j, i) / det;
    }
  }

  // For a same-kind pair, the numerator and both norms use that kind's metric. For a mixed pair,
  // h·u needs no metric, while each norm still uses its own metric. Example, kCubic (100) with
  // (111): 1/a² over sqrt(1/a² · 3/a²) gives cos = 1/sqrt 3, which is 54.7356 degrees.
  double angle(const IndexedVector& x, const IndexedVector& y) const {
    const double cosine =
        x.kind == y.kind
            ? form(x.kind, x.index, y.index) /
                  std::sqrt(form(x.kind, x.index, x.index) * form(y.kind, y.index, y.index))
            : dot(x.index, y.index) /
                  std::sqrt(form(x.kind, x.index, x.index) * form(y.kind, y.index, y.index));
    return std::acos(cosine) * kDeg;
  }

 private:
  // Takes the rows and columns other than i and j in increasing order (i = 0 gives rows 1 and 2; i
  // = 1 gives 0 and 2; i = 2 gives 0 and 1), then applies the sign (-1)^(i+j).
  double cofactor(int i, int j) const {
    const int r0 = i == 0 ? 1 : 0, r1 = i == 2 ? 1 : 2;
    const int c0 = j == 0 ? 1 : 0, c1 = j == 2 ? 1 : 2;
    const double minor = g_[r0][c0] * g_[r1][c1] - g_[r0][c1] * g_[r1][c0];
    return (i + j) % 2 == 0 ? minor : -minor;
  }

  // The products are summed in the integer type first and converted to double only at the end.
  static double dot(const Indices& x, const Indices& y) {
    return static_cast<double>(x[0] * y[0] + x[1] * y[1] + x[2] * y[2]);
  }

  // Computes x^T M y, with M = G* when kind is plane and M = G when kind is axis.
  double form(DirectionKind kind, const Indices& x, const Indices& y) const {
    const auto& m = kind == DirectionKind::plane ? reciprocal_ : g_;
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        sum += static_cast<double>(x[i]) * m[i][j] * static_cast<double>(y[j]);
      }
    }
    return sum;
  }

  double g_[3][3];
  double reciprocal_[3][3];
};

// Cell order is a, b, c, then alpha, beta, gamma in degrees, as MetricTensors reads them. c is
// 1.623 a in the hexagonal cell.
const Cell kCubic{4.05, 4.05, 4.05, 90, 90, 90};
const Cell kHexagonal{3.21, 3.21, 1.623 * 3.21, 90, 90, 120};
const Cell kMonoclinic{5.2, 9.1, 7.3, 90, 104.5, 90};
const Cell kTriclinic{5, 6, 7, 80, 95, 100};

struct AngleCase {
  IndexedVector first, second;
  double degrees;
};

// In a cubic cell the angles do not depend on a, and a plane normal is parallel to the axis with
// the same indices. So (111) against [1 -1 0] is 90, and 35.2644 is acos(2 / sqrt 6).
TEST(MetricAngle, CubicAnglesAsPublished) {
  const AngleCase cases[] = {
      {plane(1, 0, 0), plane(1, 1, 1), 54.7356103172},
      {plane(1, 1, 0), plane(1, 1, 1), 35.2643896828},
      {axis(1, 0, 0), axis(1, 1, 1), 54.7356103172},
      {plane(1, 1, 0), plane(-1, 1, 0), 90},
      {plane(1, 1, 1), axis(1, -1, 0), 90},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(angle_of(kCubic, c.first, c.second), c.degrees, 1e-9);
  }
}

// (0 0 0 1) has its normal along c*, (1 0 -1 1) = (1 0 1) along a* + c*, with a* normal to c*,
// |a*| = 2 / (sqrt 3 a) and |c*| = 1 / c: tan phi = 2c / (sqrt 3 a). The directions [0 0 0 1] and
// [2 -1 -1 3] = [3 0 3] are c and 3(a + c): tan phi = a / c.
TEST(MetricAngle, HexagonalPairsFromTheirClosedForms) {
  const double a = kHexagonal.a, c = kHexagonal.c;
  const auto basal = plane_from_four({0, 0, 0, 1});
  const auto pyramidal = plane_from_four({1, 0, -1, 1});
  // ASSERT stops the test here if either four-index set is refused, before the optionals are
  // dereferenced.
  ASSERT_TRUE(basal && pyramidal);
  EXPECT_NEAR(
      angle_of(kHexagonal, {DirectionKind::plane, *basal}, {DirectionKind::plane, *pyramidal}),
      std::atan(2 * c / (std::sqrt(3.0) * a)) * kDeg, 1e-9);

  const auto c_axis = direction_from_four({0, 0, 0, 1});
  const auto slanted = direction_from_four({2, -1, -1, 3});
  ASSERT_TRUE(c_axis && slanted);
  // atan(1 / 1.623), about 31.6 degrees.
  EXPECT_NEAR(angle_of(kHexagonal, {DirectionKind::axis, *c_axis}, {DirectionKind::axis, *slanted}),
              std::atan(a / c) * kDeg, 1e-9);
}

struct Pair {
  const char* name;
  Cell cell;
  IndexedVector first, second;
};

// The pairs mix same-kind pairs, which take the metric branch, with mixed pairs, which take the
// plain dot product and have no common zone.
const Pair kPairs[] = {
    {"MonoclinicPlanes", kMonoclinic, plane(1, 1, 0), plane(1, -1, 1)},
    {"MonoclinicAxes", kMonoclinic, axis(1, 0, 1), axis(0, 1, 1)},
    {"MonoclinicPlaneAxis", kMonoclinic, plane(1, 2, 3), axis(3, -1, 2)},
    {"TriclinicPlanes", kTriclinic, plane(1, 2, 3), plane(-2, 1, 1)},
    {"TriclinicAxes", kTriclinic, axis(1, 1, 0), axis(0, 1, -1)},
    {"TriclinicPlaneAxis", kTriclinic, plane(1, 0, 0), axis(1, 1, 1)},
    {"HexagonalPlaneAxis", kHexagonal, plane(1, 0, 1), axis(2, 1, 1)},
};

// gtest prints the case name on failure instead of the struct's raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class MetricPair : public testing::TestWithParam<Pair> {};

TEST_P(MetricPair, AgreesWithTheMetricTensors) {
  const Pair& p = GetParam();
  EXPECT_NEAR(angle_of(p.cell, p.first, p.second), MetricTensors(p.cell).angle(p.first, p.second),
              1e-9);
}

// EXPECT_EQ asks for bit-equal results, so measure must give the same angle whichever argument
// comes first.
TEST_P(MetricPair, OrderDoesNotMatter) {
  const Pair& p = GetParam();
  EXPECT_EQ(angle_of(p.cell, p.first, p.second), angle_of(p.cell, p.second, p.first));
}

// The generated test names are the Pair names, so each name must be a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cells, MetricPair, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<Pair>& pair_info) {
                           return std::string(pair_info.param.name);
                         });

// The zone axis lies in both planes (zone law) and so stands at 90 degrees to both normals in the
// metric too; likewise the common plane of two directions. A plane and a direction have none.
TEST(MetricPairs, CommonZoneLiesInBothAndIsNormalToBoth) {
  for (const Pair& p : kPairs) {
    const MetricCell cell(p.cell);
    const auto m = measure(cell, p.first, p.second);
    ASSERT_TRUE(m) << p.name;
    // A plane with a direction has no common zone, so only same-kind pairs go on.
    if (p.first.kind != p.second.kind) {
      EXPECT_FALSE(m->common) << p.name;
      continue;
    }
    ASSERT_TRUE(m->common) << p.name;
    // Two planes share a direction, and two directions share a plane.
    const DirectionKind other =
        p.first.kind == DirectionKind::plane ? DirectionKind::axis : DirectionKind::plane;
    const IndexedVector zone{other, *m->common};
    for (const IndexedVector& v : {p.first, p.second}) {
      // The integer zone law h·u = 0 must hold exactly, in any cell.
      EXPECT_EQ(
          v.index[0] * zone.index[0] + v.index[1] * zone.index[1] + v.index[2] * zone.index[2], 0)
          << p.name;
      // Measured through the metric, a vector and its zone stand at 90 degrees to each other.
      EXPECT_NEAR(*cell.angle_deg(lattice(v), lattice(zone)), 90, 1e-9) << p.name;
    }
  }
}

// Axes [100] and [001] are a and c, so they meet at beta. Their plane normals a* and c* meet at
// 180 - 104.5 = 75.5.
TEST(MetricAngle, MonoclinicAxesMeetAtBetaAndTheirNormalsAtItsSupplement) {
  EXPECT_NEAR(angle_of(kMonoclinic, axis(1, 0, 0), axis(0, 0, 1)), 104.5, 1e-9);
  EXPECT_NEAR(angle_of(kMonoclinic, plane(1, 0, 0), plane(0, 0, 1)), 75.5, 1e-9);
}

// acos of the dot product would lose about half the digits here; atan2 keeps them.
TEST(MetricAngle, StaysPreciseNearZeroAndHalfATurn) {
  // tiny is about 5.73e-5 degrees. The first tolerance is relative, 1e-9 of tiny, so nearly every
  // digit of the small angle must survive.
  const double tiny = std::atan(1e-6) * kDeg;
  const Cell unit{};
  EXPECT_NEAR(angle_of(unit, plane(1000000, 0, 1), plane(1, 0, 0)), tiny, tiny * 1e-9);
  EXPECT_NEAR(angle_of(unit, axis(1000000, 0, 1), axis(-1, 0, 0)), 180 - tiny, 1e-11);
}

// Equal, scaled and reversed vectors give 0 or 180 degrees. Their cross product is zero, so they
// have no common zone.
TEST(MetricAngle, ParallelVectorsShareNoZone) {
  const AngleCase cases[] = {
      {plane(1, 1, 0), plane(1, 1, 0), 0},
      {plane(1, 0, 0), plane(2, 0, 0), 0},
      {plane(1, 0, 0), plane(-1, 0, 0), 180},
      {axis(1, 1, 1), axis(-2, -2, -2), 180},
  };
  for (const auto& c : cases) {
    const auto m = measure(MetricCell(kTriclinic), c.first, c.second);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->angle_deg, c.degrees, 1e-12);
    EXPECT_FALSE(m->common);
  }
  // In a cubic cell the (111) normal lies along [111], so the angle must come out exactly 0.
  EXPECT_EQ(angle_of(kCubic, plane(1, 1, 1), axis(1, 1, 1)), 0);
  EXPECT_FALSE(measure(MetricCell(kCubic), plane(1, 1, 1), axis(1, 1, 1))->common);
}

// An all-zero index has no direction, so measure and d_spacing both return nothing instead of
// dividing by a zero length.
TEST(MetricAngle, ZeroVectorHasNoAngle) {
  const MetricCell cell(kTriclinic);
  EXPECT_FALSE(measure(cell, plane(0, 0, 0), plane(1, 0, 0)));
  EXPECT_FALSE(measure(cell, axis(1, 0, 0), axis(0, 0, 0)));
  EXPECT_FALSE(cell.d_spacing(Vec3(0, 0, 0)));
}

// The result is x × y divided by the gcd of its components, with the sign kept. Swapping the
// arguments negates it, and (2 0 2) × (0 2 2) = (-4 -4 4) reduces to (-1 -1 1). A zero product
// returns nullopt.
TEST(CommonZone, IsTheReducedCrossProductInOrder) {
  EXPECT_EQ(common_zone({1, 0, 0}, {0, 1, 0}), (Indices{0, 0, 1}));
  EXPECT_EQ(common_zone({0, 1, 0}, {1, 0, 0}), (Indices{0, 0, -1}));
  EXPECT_EQ(common_zone({1, 1, 0}, {1, -1, 1}), (Indices{1, -1, -2}));
  EXPECT_EQ(common_zone({2, 0, 2}, {0, 2, 2}), (Indices{-1, -1, 1}));
  EXPECT_EQ(common_zone({3, 0, 0}, {-1, 0, 0}), std::nullopt);
}

struct SpacingCase {
  const char* name;
  Cell cell;
  Vec3 index;
  double expected;
};

// In a cubic cell d = a / sqrt(h² + k² + l²). For (002), 1/d² = 4/c², so d = c/2.
TEST(MetricSpacing, PlaneSpacingsFromTheirFormulas) {
  const double a = kHexagonal.a, c = kHexagonal.c;
  // 1/d^2 = 4 (h^2 + h k + k^2) / (3 a^2) + l^2 / c^2 in a hexagonal cell.
  const auto hexagonal = [&](double h, double k, double l) {
    return 1 / std::sqrt(4 * (h * h + h * k + k * k) / (3 * a * a) + l * l / (c * c));
  };
  const SpacingCase cases[] = {
      {"cubic 110", kCubic, {1, 1, 0}, kCubic.a / std::sqrt(2.0)},
      {"cubic 123", kCubic, {1, 2, 3}, kCubic.a / std::sqrt(14.0)},
      {"hexagonal 100", kHexagonal, {1, 0, 0}, hexagonal(1, 0, 0)},
      {"hexagonal 1-12", kHexagonal, {1, -1, 2}, hexagonal(1, -1, 2)},
      {"hexagonal 002", kHexagonal, {0, 0, 2}, c / 2},
  };
  for (const auto& s : cases) {
    // d_spacing returns an optional, so each case asserts a value first.
    const auto d = MetricCell(s.cell).d_spacing(s.index);
    ASSERT_TRUE(d) << s.name;
    EXPECT_NEAR(*d, s.expected, 1e-12) << s.name;
  }
}

// A length is |u a + v b + w c|. Hexagonal [110]: a² + a² + 2a² cos 120 = a². Hexagonal [120]: 5a²
// - 2a² = 3a². Monoclinic [101] picks up the 2ac cos beta cross term.
TEST(MetricSpacing, DirectionLengths) {
  const double a = kHexagonal.a;
  const SpacingCase cases[] = {
      {"cubic 111", kCubic, {1, 1, 1}, kCubic.a * std::sqrt(3.0)},
      {"hexagonal 110", kHexagonal, {1, 1, 0}, a},
      {"hexagonal 120", kHexagonal, {1, 2, 0}, a * std::sqrt(3.0)},
      {"hexagonal 001", kHexagonal, {0, 0, 1}, kHexagonal.c},
      {"monoclinic 101",
       kMonoclinic,
       {1, 0, 1},
       std::sqrt(5.2 * 5.2 + 7.3 * 7.3 + 2 * 5.2 * 7.3 * std::cos(104.5 / kDeg))},
  };
  for (const auto& s : cases) {
    EXPECT_NEAR(MetricCell(s.cell).length(s.index), s.expected, 1e-12) << s.name;
  }
}

// [2 -1 -1 0] is a1 - a2 - a3 = 3 a1, as a1 + a2 + a3 = 0.
TEST(MetricSpacing, FourIndexDirectionKeepsItsLength) {
  // The four-index direction is converted first; its three-index form must keep the length 3a.
  const auto three = direction_from_four({2, -1, -1, 0});
  ASSERT_TRUE(three);
  EXPECT_NEAR(MetricCell(kHexagonal)
                  .length(Vec3(static_cast<double>((*three)[0]), static_cast<double>((*three)[1]),
                               static_cast<double>((*three)[2]))),
              3 * kHexagonal.a, 1e-12);
}

// check_cell returns nothing when it accepts a cell, otherwise the name of the field at fault. The
// angles 60, 60 and 150 cannot close into a cell, since 60 + 60 is less than 150; a zero b is
// reported as "b".
TEST(CellCheck, RefusesWhatThePictureRefuses) {
  EXPECT_FALSE(check_cell(kTriclinic));
  EXPECT_FALSE(check_cell(kHexagonal));
  const auto flat = check_cell({1, 1, 1, 60, 60, 150});
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->field, "angles");
  const auto zero = check_cell({1, 0, 1, 90, 90, 90});
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->field, "b");
}

}  // namespace
}  // namespace kyrenite
