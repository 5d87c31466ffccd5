/*
 * Tests the drawing of cones (small circles) on the projection. The equal-angle closed form is
 * checked against the tangents of half the angles to the circle's two in-plane points. Each cone
 * case is computed, under both projections and every hemisphere choice, into a ComputedView. Its
 * cone items are sampled and unprojected to confirm they lie ψ from the pole, and points sampled
 * round the cone on the sphere are placed and must fall near a drawn item. small_circle's own
 * pieces and its empty result for bad input close the file.
 */
#include "projection/small_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "computed_view.h"
#include "projection/plot_coordinates.h"
#include "projection/projections.h"

namespace kyrenite {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The DrawStyle that marks far-side items when both hemispheres are drawn; lower() relies on it.
constexpr double kDashed = 2;

TEST(EqualAngleCircle, CentreAndRadiusFollowTheClosedForm) {
  const EqualAngleCircle c = equal_angle_circle(60 * kDegree, 40 * kDegree);
  EXPECT_NEAR(c.centre, 0.684040, 5e-7);
  EXPECT_NEAR(c.radius, 0.507713, 5e-7);
  // The sum cos θ + cos ψ below zero: the pole's side lies outside, the radius is negative.
  const EqualAngleCircle swapped = equal_angle_circle(135 * kDegree, 60 * kDegree);
  EXPECT_LT(swapped.radius, 0);
  // The images of the circle's two points in the pole's plane, at θ − ψ and θ + ψ, bound it.
  for (const auto& [theta, psi] : {std::pair{60.0, 40.0}, {20.0, 10.0}, {135.0, 60.0}}) {
    const EqualAngleCircle e = equal_angle_circle(theta * kDegree, psi * kDegree);
    // A direction α from the centre lands at tan(α/2), so the points at θ ∓ ψ end the circle's
    // diameter. For θ = 60°, ψ = 40°, tan 10° ≈ 0.1763 and tan 50° ≈ 1.1918 give centre 0.6840 and
    // radius 0.5077, as checked above.
    const double near = std::tan((theta - psi) * kDegree / 2);
    const double far = std::tan((theta + psi) * kDegree / 2);
    EXPECT_NEAR(e.centre, (near + far) / 2, 1e-12) << theta << " " << psi;
    // Absolute values are compared because for θ = 135°, ψ = 60° the far point passes 180°, so
    // tan(97.5°) is negative, as is the radius.
    EXPECT_NEAR(std::fabs(e.radius), std::fabs(far - near) / 2, 1e-12) << theta << " " << psi;
  }
}

// One view of one cone: the cell, the viewing direction, and the cone with its pole indices, kind
// and half-angle in degrees.
struct ConeCase {
  const char* name;
  Cell cell;
  Vec3 direction;  // of the view, a plane normal
  Cone cone;
};

// Seen along (1 0 0) of a cube, (1 1 0) stands 45° from the centre, (-1 1 0) 135°.
const ConeCase kCones[] = {
    {"crossing_the_primitive", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{1, 1, 0}, {}, 60}},
    {"a_straight_line", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{-1, 1, 0}, {}, 45}},
    {"inside_and_outside_swapped", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{-1, 1, 0}, {}, 60}},
    {"round_the_centre", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{1, 0, 0}, {}, 30}},
    {"all_on_the_far_side", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{-1, 0, 0}, {}, 30}},
    {"touching_the_primitive", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, {{1, 1, 0}, {}, 45}},
    {"a_great_circle", {1, 1, 1, 90, 90, 90}, {1, 2, 0}, {{0, 1, 1}, {}, 90}},
    {"wide_round_a_direction",
     {3.21, 3.21, 5.21, 90, 90, 120},
     {1, 0, 1},
     {{2, -1, 3}, DirectionKind::axis, 130}},
    {"oblique", {5.1, 6.3, 7.7, 81, 97, 109}, {1, 2, 3}, {{1, -2, 1}, {}, 70}},
};

using ConeParam = std::tuple<ConeCase, ProjectionKind, Hemisphere>;

std::string name_of(const testing::TestParamInfo<ConeParam>& info) {
  const auto& [c, projection, hemisphere] = info.param;
  const char* half[] = {"upper", "lower", "both"};
  return std::string(c.name) +
         (projection == ProjectionKind::stereographic ? "_equal_angle_" : "_equal_area_") +
         half[static_cast<int>(hemisphere)];
}

class DrawnCone : public testing::TestWithParam<ConeParam> {
 protected:
  void SetUp() override {
    const auto& [c, projection, hemisphere] = GetParam();
    view.inputs.cell = c.cell;
    view.inputs.direction = c.direction;
    view.inputs.projection = projection;
    view.inputs.hemisphere = hemisphere;
    view.inputs.overlays.cones = {c.cone};
    view.compute();
    // A plane cone takes its pole from the turned reciprocal basis, and a direction cone from the
    // turned real one, so pole is a unit vector in the projection's frame and its dot product with
    // a unit direction is a cosine.
    const Basis& basis = c.cone.kind == DirectionKind::plane
                             ? view.projection.frame.turned_reciprocal
                             : view.projection.frame.turned_real;
    pole = basis.combine(c.cone.indices.x, c.cone.indices.y, c.cone.indices.z).normalized();
    psi = c.cone.angle;
    for (const DisplayItem& item : view.canvas.items()) {
      if (item.role == Role::cone) drawn.push_back(item);
    }
  }

  // An item is on the far hemisphere when only the lower half is shown, or when both are shown and
  // it is dashed.
  bool lower(const DisplayItem& item) const {
    const Hemisphere h = std::get<2>(GetParam());
    return h == Hemisphere::lower || (h == Hemisphere::both && item.style == kDashed);
  }

  // The direction a canvas point shows, on the hemisphere the item belongs to.
  Vec3 on_sphere(double X, double Y, bool far) const {
    const double d = view.inputs.map_diameter;
    const auto v = unproject(std::get<1>(GetParam()), {逆座標変換x(d, X), 逆座標変換y(d, Y)});
    EXPECT_TRUE(v.has_value());
    if (!v) return {};
    // Far-side points are mirrored in x, the view axis, so they can be compared with the pole
    // directly.
    return far ? Vec3{-v->x, v->y, v->z} : *v;
  }

  double angle_to_pole(const Vec3& v) const {
    // Clamped so rounding just past ±1 cannot make acos return NaN.
    return std::acos(std::clamp(v.normalized().dot(pole), -1.0, 1.0)) / kDegree;
  }

  // Points along every drawn item, a few twips apart.
  template <typename F>
  void for_each_drawn_point(F f) const {
    for (const DisplayItem& item : drawn) {
      const bool far = lower(item);
      if (item.kind == DisplayItem::Kind::line) {
        for (int s = 0; s <= 8; ++s) {
          f(item.x1 + (item.x2 - item.x1) * s / 8, item.y1 + (item.y2 - item.y1) * s / 8, far);
        }
        continue;
      }
      ASSERT_TRUE(item.kind == DisplayItem::Kind::arc || item.kind == DisplayItem::Kind::circle);
      double sweep = 2 * std::numbers::pi;
      if (item.kind == DisplayItem::Kind::arc) {
        // The sweep runs counter-clockwise from start to end, wrapped into [0, 2π). For example,
        // start 5.5 and end 0.5 give 0.5 − 5.5 + 2π ≈ 1.28.
        sweep = std::fmod(item.end - item.start + 2 * std::numbers::pi, 2 * std::numbers::pi);
      }
      for (int s = 0; s <= 360; ++s) {
        const double a = item.start + sweep * s / 360;
        // y is subtracted because canvas y grows downwards while arc angles run counter-clockwise
        // as seen.
        f(item.x1 + item.r * std::cos(a), item.y1 - item.r * std::sin(a), far);
      }
    }
  }

  // How far (twips) a canvas point lies from the nearest drawn item.
  double distance_to_drawing(double X, double Y, bool far) const {
    // Stays huge when no item of that hemisphere exists, which then fails the 1.5-twip check.
    double best = 1e300;
    for (const DisplayItem& item : drawn) {
      if (lower(item) != far) continue;
      if (item.kind == DisplayItem::Kind::line) {
        const double dx = item.x2 - item.x1, dy = item.y2 - item.y1;
        const double l2 = dx * dx + dy * dy;
        // The point is projected onto the segment and clamped to its ends; a zero-length line
        // falls back to its first end.
        const double s =
            l2 > 0 ? std::clamp(((X - item.x1) * dx + (Y - item.y1) * dy) / l2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(X - item.x1 - s * dx, Y - item.y1 - s * dy));
        continue;
      }
      const double a = std::atan2(item.y1 - Y, X - item.x1);
      bool within = item.kind == DisplayItem::Kind::circle;
      if (!within) {
        const double two_pi = 2 * std::numbers::pi;
        const double sweep = std::fmod(item.end - item.start + two_pi, two_pi);
        // A point outside the arc's sweep is skipped, since its distance to the full circle would
        // understate its distance to the arc; the 1e-9 slack keeps the end angle itself in range.
        within = std::fmod(a - item.start + 2 * two_pi, two_pi) <= sweep + 1e-9;
      }
      if (within) best = std::min(best, std::fabs(std::hypot(X - item.x1, Y - item.y1) - item.r));
    }
    return best;
  }

  ComputedView view;
  Vec3 pole;
  double psi = 0;
  std::vector<DisplayItem> drawn;
};

TEST_P(DrawnCone, EveryDrawnPointLiesAtTheConesAngleFromItsPole) {
  int points = 0;
  for_each_drawn_point([&](double X, double Y, bool far) {
    ++points;
    ASSERT_NEAR(angle_to_pole(on_sphere(X, Y, far)), psi, 0.05) << X << " " << Y << " " << far;
  });
  const auto& [c, projection, hemisphere] = GetParam();
  // Only with both halves shown must something be drawn, since a single half may hold none of the
  // cone.
  if (hemisphere == Hemisphere::both) {
    EXPECT_GT(points, 0);
  }
}

TEST_P(DrawnCone, EveryPointOfTheConeOnTheHalvesDrawnIsDrawn) {
  const auto& [c, projection, hemisphere] = GetParam();
  const Placement at = display_placement(view.inputs.map_diameter);
  // u and w span the plane normal to the pole; the fixed vector only needs to lie off the pole's
  // line for the cross product to be nonzero.
  Vec3 u = pole.cross(Vec3{0.3, 0.5, 0.8}).normalized();
  const Vec3 w = pole.cross(u);
  for (int s = 0; s < 720; ++s) {
    const double t = s * std::numbers::pi / 360;
    // v circles the cone at ψ from the pole in 720 half-degree steps of t.
    const Vec3 v = pole * std::cos(psi * kDegree) +
                   (u * std::cos(t) + w * std::sin(t)) * std::sin(psi * kDegree);
    if (std::fabs(v.x) < 1e-6) continue;  // on the primitive, where a piece ends
    const bool far = v.x > 0;
    if ((far && hemisphere == Hemisphere::upper) || (!far && hemisphere == Hemisphere::lower)) {
      continue;
    }
    // A far-side point is placed through the lower hemisphere, matching the mirrored x of
    // on_sphere.
    const auto placed = place(projection, far ? Hemisphere::lower : Hemisphere::upper, v);
    ASSERT_TRUE(placed.has_value());
    const double X = 座標変換x(at, placed->p.x), Y = 座標変換y(at, placed->p.y);
    ASSERT_LT(distance_to_drawing(X, Y, far), 1.5) << "t " << t << " far " << far;
  }
}

TEST_P(DrawnCone, TheFarSideIsDashedOnlyWhereBothHalvesAreDrawn) {
  const Hemisphere hemisphere = std::get<2>(GetParam());
  const int style = view.canvas.DrawStyle;
  for (const DisplayItem& item : drawn) {
    // With a single half shown nothing is dashed, so every cone item carries the canvas's style.
    if (hemisphere != Hemisphere::both) {
      EXPECT_EQ(item.style, style);
    }
  }
  EXPECT_EQ(view.canvas.DrawStyle, style);
}

INSTANTIATE_TEST_SUITE_P(
    Cones, DrawnCone,
    testing::Combine(testing::ValuesIn(kCones),
                     testing::Values(ProjectionKind::stereographic, ProjectionKind::equal_area),
                     testing::Values(Hemisphere::upper, Hemisphere::lower, Hemisphere::both)),
    name_of);

TEST(SmallCircle, EqualAngleCirclesAreDrawnExactlyAndEqualAreaOnesAsChains) {
  // The pole lies 60° from the view axis, so with ψ = 40° the stereographic arc matches the closed
  // form above, with centre and radius 100 times the unit values.
  const Vec3 pole{-std::cos(60 * kDegree), 0, std::sin(60 * kDegree)};  // 60° right of centre
  const auto exact =
      small_circle(ProjectionKind::stereographic, Hemisphere::upper, pole, 40 * kDegree, 0.025);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_EQ(exact[0].kind, CirclePiece::Kind::arc);
  EXPECT_NEAR(exact[0].centre.x, 68.4040, 5e-5);
  EXPECT_NEAR(exact[0].centre.y, 0, 1e-12);
  EXPECT_NEAR(exact[0].radius, 50.7713, 5e-5);
  const auto chain =
      small_circle(ProjectionKind::equal_area, Hemisphere::upper, pole, 40 * kDegree, 0.025);
  ASSERT_EQ(chain.size(), 1u);
  // The equal-area image is not an exact circle, so it comes back as one point chain.
  EXPECT_EQ(chain[0].kind, CirclePiece::Kind::chain);
  // Both ends on the primitive, where the cone crosses it.
  for (const MapPoint& end : {chain[0].points.front(), chain[0].points.back()}) {
    EXPECT_NEAR(std::hypot(end.x, end.y), kPrimitiveRadius, 1e-9);
  }
}

TEST(SmallCircle, NothingForAZeroPoleOrAnAngleOutOfRange) {
  // ψ of zero, π or more, negative or NaN gives no pieces at all.
  for (const double psi : {0.0, -0.1, std::numbers::pi, 4.0, std::nan("")}) {
    EXPECT_TRUE(
        small_circle(ProjectionKind::stereographic, Hemisphere::both, {0, 0, 1}, psi, 0.1).empty())
        << psi;
  }
  EXPECT_TRUE(
      small_circle(ProjectionKind::equal_area, Hemisphere::both, {0, 0, 0}, 1, 0.1).empty());
}

}  // namespace
}  // namespace kyrenite
