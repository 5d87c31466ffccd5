/*
 * Checks the equal-area projection against closed forms and against the equal-angle one. Single
 * directions are projected or refused, the radius of every pole of three whole cells is compared
 * with 100√2·sin(θ/2), and map points are led back to directions through unproject and forward
 * again. Each parameterised suite names its cases through test_name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "computed_view.h"
#include "projection/equal_area.h"
#include "projection/projections.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

// GoogleTest allows only letters, digits and underscores in parameter names, so every other
// character becomes '_'.
std::string test_name(const char* text) {
  std::string name;
  for (const char* p = text; *p; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// A direction (x, y, z), whether the projection keeps it, and where it should land if kept. The
// projection direction is -x, so -x maps to the centre and a perpendicular vector maps to the rim
// at 100.
struct EqualAreaCase {
  const char* name;
  double x, y, z;
  bool shown;
  double prj_y, prj_z;
};

const double kRoot2 = std::sqrt(2.0);
const double kTruePi = std::acos(-1.0);

// Equal area gives r = 100·√(1 − cosθ) with cosθ = −x/|v|. For (0.01, 1, 0) that is 100·√(1 +
// 0.01/√1.0001), a little beyond 100. With y = 1, the accepted band ends between x = 0.01 and x =
// 0.0101.
const EqualAreaCase kEqualAreaCases[] = {
    {"projection direction at the centre", -5, 0, 0, true, 0, 0},
    {"perpendicular up lands on the primitive", 0, 3, 0, true, 100, 0},
    {"perpendicular left lands on the primitive", 0, 0, -2, true, 0, -100},
    {"45 degrees from the centre", -1, 1, 0, true, 100 * kRoot2* std::sin(kTruePi / 8), 0},
    {"just inside the band beyond the rim", 0.01, 1, 0, true,
     100 * std::sqrt(1 + 0.01 / std::sqrt(1.0001)), 0},
    {"opposite to the projection direction", 1, 0, 0, false, 0, 0},
    {"just past the band beyond the rim", 0.0101, 1, 0, false, 0, 0},
    {"too short", 0.000001, 0, 0, false, 0, 0},
};

class EqualAreaProjection : public testing::TestWithParam<EqualAreaCase> {};

TEST_P(EqualAreaProjection, ProjectsOrRefusesLikeTheEqualAngleOne) {
  const EqualAreaCase& c = GetParam();
  // Both projections must keep or refuse the same vectors, so the equal-angle call is checked on
  // every case as well.
  const auto prj = calc_equal_area_point({c.x, c.y, c.z});
  ASSERT_EQ(prj.has_value(), c.shown);
  EXPECT_EQ(calc_projected_r_point({c.x, c.y, c.z}).has_value(), c.shown);
  if (!c.shown) return;
  // The depth component of a projected point is expected to be exactly zero, not merely near it.
  EXPECT_EQ(prj->x, 0);
  EXPECT_NEAR(prj->y, c.prj_y, 1e-9);
  EXPECT_NEAR(prj->z, c.prj_z, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualAreaProjection, testing::ValuesIn(kEqualAreaCases),
                         [](const testing::TestParamInfo<EqualAreaCase>& param_info) {
                           return test_name(param_info.param.name);
                         });

// A cell and a projection direction (h k l); the angles come from the reciprocal metric tensor
// alone, not from the program's bases.
struct MetricCase {
  const char* name;
  Cell cell;
  Vec3 direction;
};

const MetricCase kMetricCases[] = {
    {"cubic", {1, 1, 1, 90, 90, 90}, {1, 1, 0}},
    {"hexagonal", {3.21, 3.21, 5.21, 90, 90, 120}, {1, 0, 1}},
    {"triclinic", {5.1, 6.3, 7.7, 81, 97, 109}, {1, 2, 3}},
};

// Builds the real-space metric tensor from the cell and inverts it into the reciprocal metric. The
// angle between two plane normals h1 and h2 is then acos(h1·G*·h2 / √(h1·G*·h1 · h2·G*·h2)). The
// clamp keeps rounding from pushing the cosine past ±1.
double metric_angle(const Cell& c, const Vec3& h1, const Vec3& h2) {
  const double d = kDrawingPi / 180;
  const double ab = c.a * c.b * std::cos(c.gamma * d);
  const double ac = c.a * c.c * std::cos(c.beta * d);
  const double bc = c.b * c.c * std::cos(c.alpha * d);
  const Mat33 g(c.a * c.a, ab, ac, ab, c.b * c.b, bc, ac, bc, c.c * c.c);
  const Mat33 reciprocal = g.inverse();
  const auto dot = [&](const Vec3& u, const Vec3& v) { return u.dot(reciprocal.multiply(v)); };
  return std::acos(std::clamp(dot(h1, h2) / std::sqrt(dot(h1, h1) * dot(h2, h2)), -1.0, 1.0));
}

class EqualAreaRadii : public testing::TestWithParam<MetricCase> {};

// Because the expected radius depends only on the angle to the centre, a wrong basis in any cell
// shows up as a pole at the wrong distance.
TEST_P(EqualAreaRadii, EveryPoleLiesAtTheRadiusOfItsAngleFromTheCentre) {
  ComputedView view;
  view.inputs.cell = GetParam().cell;
  view.inputs.direction = GetParam().direction;
  view.inputs.projection = ProjectionKind::equal_area;
  view.compute();
  const auto& poles = view.projection.tables.poles;
  // Asking for more than 20 poles keeps an empty or near-empty table from passing the test without
  // checking anything.
  ASSERT_GT(poles.size(), 20u);
  for (const TableEntry& e : poles) {
    const double theta = metric_angle(GetParam().cell, {double(e.i), double(e.j), double(e.k)},
                                      GetParam().direction);
    // The bases snap components below 0.00001 to zero, which moves a pole by a few millionths.
    EXPECT_NEAR(std::hypot(e.p.x, e.p.y), 100 * std::sqrt(2.0) * std::sin(theta / 2), 1e-5)
        << e.i << " " << e.j << " " << e.k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, EqualAreaRadii, testing::ValuesIn(kMetricCases),
                         [](const testing::TestParamInfo<MetricCase>& param_info) {
                           return test_name(param_info.param.name);
                         });

// The directions include exact rim vectors (x = 0) and ones just inside the rim, where the inverse
// is most sensitive to rounding.
struct RoundTrip {
  const char* name;
  ProjectionKind kind;
  Vec3 direction;
};

const RoundTrip kRoundTrips[] = {
    {"equal angle centre", ProjectionKind::stereographic, {-1, 0, 0}},
    {"equal angle cube diagonal", ProjectionKind::stereographic, {-1, 1, 1}},
    {"equal angle near the rim", ProjectionKind::stereographic, {-0.02, -0.3, 0.9}},
    {"equal angle on the rim", ProjectionKind::stereographic, {0, 0.6, -0.8}},
    {"equal area centre", ProjectionKind::equal_area, {-1, 0, 0}},
    {"equal area cube diagonal", ProjectionKind::equal_area, {-1, 1, 1}},
    {"equal area near the rim", ProjectionKind::equal_area, {-0.02, -0.3, 0.9}},
    {"equal area on the rim", ProjectionKind::equal_area, {0, 0.6, -0.8}},
};

class PickingInverse : public testing::TestWithParam<RoundTrip> {};

TEST_P(PickingInverse, TheMapPointOfADirectionLeadsBackToIt) {
  const RoundTrip& c = GetParam();
  // project is dereferenced without a check, so every direction here must lie on the projected
  // side.
  const MapPoint p = map_point(*project(c.kind, c.direction));
  const auto back = unproject(c.kind, p);
  ASSERT_TRUE(back.has_value());
  // unproject returns a unit vector, so it is compared with the normalised input rather than with
  // the raw direction.
  const Vec3 unit = c.direction.normalized();
  EXPECT_NEAR(back->x, unit.x, 1e-12);
  EXPECT_NEAR(back->y, unit.y, 1e-12);
  EXPECT_NEAR(back->z, unit.z, 1e-12);
  const MapPoint again = map_point(*project(c.kind, *back));
  EXPECT_NEAR(again.x, p.x, 1e-9);
  EXPECT_NEAR(again.y, p.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Directions, PickingInverse, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& param_info) {
                           return test_name(param_info.param.name);
                         });

TEST(PickingInverse, TheProjectionsDisagreeOffTheCentreAndTheRim) {
  const MapPoint halfway{0, 50};
  const Vec3 equal_angle = *unproject(ProjectionKind::stereographic, halfway);
  const Vec3 equal_area = *unproject(ProjectionKind::equal_area, halfway);
  // 50 = 100 tan(φ/2) and 50 = 100 √2 sin(φ/2): about 53.13° and 41.41° from the centre.
  EXPECT_NEAR(std::acos(-equal_angle.x) * 180 / kTruePi, 53.130102354, 1e-6);
  EXPECT_NEAR(std::acos(-equal_area.x) * 180 / kTruePi, 41.409622109, 1e-6);
}

// The equal-area radius peaks at 100√2·sin(90°) = 100√2 ≈ 141.42 for the far pole. The point (100,
// 100) lies exactly at that radius, so anything farther out has no direction. Equal angle has no
// bound, so far points still unproject.
TEST(PickingInverse, EqualAreaReachesNoPointBeyondTheFarPole) {
  EXPECT_TRUE(unproject(ProjectionKind::equal_area, {100, 100}).has_value());
  EXPECT_FALSE(unproject(ProjectionKind::equal_area, {100, 100.001}).has_value());
  EXPECT_TRUE(unproject(ProjectionKind::stereographic, {1000, 1000}).has_value());
}

}  // namespace
}  // namespace kyrenite
