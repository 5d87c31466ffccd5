/*
 * Tests finding a mark under the pointer, a mark's map position, the point chains traced for great
 * circles, the two-mark selection and the highlight overlay drawn for it. The MarkMeasuring
 * fixture computes a default ComputedView before each test, and any test that changes its inputs
 * must call compute() again before it reads the tables or the canvas. Overlay tests record the
 * canvas size first and inspect only the items appended after it, so nothing drawn by compute() is
 * counted. Great-circle tests work in map units, where the primitive has radius 100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "computed_view.h"
#include "projection/great_circle.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"
#include "scene/mark_selection.h"
#include "scene/selection_overlay.h"

namespace kyrenite {
namespace {

// Plane-kind marks used throughout; same_vector tells a plane from an axis with the same indices,
// so these never match axis marks.
const IndexedVector k100{DirectionKind::plane, {1, 0, 0}};
const IndexedVector k111{DirectionKind::plane, {1, 1, 1}};
const IndexedVector k011{DirectionKind::plane, {0, 1, 1}};

// Distance from the map centre, which is 100 on the primitive.
double radius(const MapPoint& p) { return std::hypot(p.x, p.y); }

// The program's pi falls 1e-7 short of a half-turn, so the last point stops as short of the
// primitive.
constexpr double kDrawnPiSlack = 1e-4;

// The distance from p to the chain of segments through the points.
double distance_to_chain(const std::vector<MapPoint>& chain, const MapPoint& p) {
  // With fewer than two points no segment is measured and infinity is returned, so an overlay that
  // drew no lines fails the distance check.
  double best = INFINITY;
  for (std::size_t s = 1; s < chain.size(); ++s) {
    const MapPoint a = chain[s - 1], b = chain[s];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is where p projects onto segment ab, clamped to [0, 1] so the nearest point stays on the
    // segment; a zero-length segment falls back to a. For a=(0,0), b=(10,0), p=(15,3): t=1.5
    // clamps to 1, giving hypot(-5,-3) ≈ 5.83.
    const double t =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
  }
  return best;
}

// Only the first end of each line item is mapped back, so the chain joins the segment starts; the
// inverse transform needs only the map diameter.
MapPoint canvas_to_map(double map_diameter, const DisplayItem& line_end_1) {
  return {逆座標変換x(map_diameter, line_end_1.x1), 逆座標変換y(map_diameter, line_end_1.y1)};
}

class MarkMeasuring : public ::testing::Test {
 protected:
  void SetUp() override { view.compute(); }
  // A missing position fails the test but still yields the origin, so the caller can go on.
  MapPoint position(const IndexedVector& v) const {
    const auto p = mark_position(view.projection.tables, view.inputs.shown, v);
    EXPECT_TRUE(p.has_value());
    return p.value_or(MapPoint{});
  }
  ComputedView view;
};

TEST_F(MarkMeasuring, HoverFindsTheMarkWithinReachOnly) {
  const Placement display = display_placement(view.inputs.map_diameter);
  // Each case offsets the pointer from the mark's canvas position by (dx, dy) and searches within
  // reach; (60, -40) lies about 72.1 away, so it is found within 100 but not within 50.
  const struct {
    IndexedVector mark;
    double dx, dy, reach;
    bool found;
  } cases[] = {
      {k100, 0, 0, 1, true},      {k100, 60, -40, 100, true}, {k100, 60, -40, 50, false},
      {k111, -30, 30, 100, true}, {k011, 0, 70, 80, true},
  };
  for (const auto& c : cases) {
    const MapPoint p = position(c.mark);
    const auto hit =
        mark_at(view.projection.tables, ShownKind::planes, view.inputs.map_diameter,
                座標変換x(display, p.x) + c.dx, 座標変換y(display, p.y) + c.dy, c.reach);
    // The indices are streamed so a failure names its case.
    ASSERT_EQ(hit.has_value(), c.found) << c.mark.index[0] << c.mark.index[1] << c.mark.index[2];
    if (c.found) {
      EXPECT_TRUE(same_vector(*hit, c.mark));
    }
  }
}

// With axes shown, only axis marks are hit, and a plane-kind vector has no position in the tables.
TEST_F(MarkMeasuring, WithAxesShownTheAxesAreTheMarks) {
  view.inputs.shown = ShownKind::axes;
  view.compute();
  const auto hit =
      mark_at(view.projection.tables, ShownKind::axes, view.inputs.map_diameter, 4500, 4050, 10);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->kind, DirectionKind::axis);
  EXPECT_EQ(hit->index, (Indices{1, 0, 0}));
  EXPECT_FALSE(mark_position(view.projection.tables, ShownKind::axes, k100).has_value());
}

// n steps give n+1 points; the first lies on the primitive to 1e-6 and the last within
// kDrawnPiSlack, and none lies outside it.
TEST(GreatCirclePoints, EndsOnThePrimitiveAndStaysInside) {
  const Vec3 poles[] = {{0.3, 1, 0.2}, {-2, 0.1, 1}, {0, 0, 1}, {0.5, -1, -1}};
  for (const Vec3& pole : poles) {
    const auto points = great_circle_points(pole, 60);
    ASSERT_EQ(points.size(), 61u);
    EXPECT_NEAR(radius(points.front()), 100, 1e-6);
    EXPECT_NEAR(radius(points.back()), 100, kDrawnPiSlack);
    for (const MapPoint& p : points) EXPECT_LE(radius(p), 100 + 1e-6);
  }
}

// A pole along y gives a circle through the centre: every point has y = 0 and the ends stand a
// diameter, 200, apart.
TEST(GreatCirclePoints, ThroughTheCentreIsADiameter) {
  const auto points = great_circle_points({0, 1, 0}, 10);
  ASSERT_EQ(points.size(), 11u);
  for (const MapPoint& p : points) EXPECT_NEAR(p.y, 0, 1e-9);
  EXPECT_NEAR(std::fabs(points.front().x - points.back().x), 200, kDrawnPiSlack);
}

// A pole along the viewing axis yields the whole primitive, 2×30+1 = 61 points rather than n+1; a
// zero pole yields no points.
TEST(GreatCirclePoints, PoleOnTheAxisGivesThePrimitiveAndZeroGivesNothing) {
  const auto primitive = great_circle_points({-3, 0, 0}, 30);
  ASSERT_EQ(primitive.size(), 61u);
  for (const MapPoint& p : primitive) EXPECT_NEAR(radius(p), 100, 1e-6);
  EXPECT_TRUE(great_circle_points({0, 0, 0}, 30).empty());
}

// Adding a mark already held changes nothing; a third distinct mark clears the pair and starts
// again with that mark alone.
TEST(Selection, HoldsTwoAndTheThirdStartsAgain) {
  MarkSelection s;
  s.add(k100);
  s.add(k100);
  ASSERT_EQ(s.marks().size(), 1u);
  s.add(k111);
  ASSERT_EQ(s.marks().size(), 2u);
  s.add(k011);
  ASSERT_EQ(s.marks().size(), 1u);
  EXPECT_TRUE(same_vector(s.marks()[0], k011));
  EXPECT_FALSE(same_vector(k100, IndexedVector{DirectionKind::axis, {1, 0, 0}}));
}

// before must not exceed the item count.
std::vector<DisplayItem> drawn_after(const DisplayList& canvas, std::size_t before) {
  return {canvas.items().begin() + static_cast<std::ptrdiff_t>(before), canvas.items().end()};
}

// For a default, a turned and a tilted view: exactly two rings, every new item in kHighlightColor,
// ForeColor left as it was, and the traced chain passing within 0.2 map units of both marks.
TEST_F(MarkMeasuring, OverlayRingsTheMarksAndTracesTheCircleThroughThem) {
  const struct {
    const char* name;
    Turn turn;
    Vec3 direction;
  } views[] = {{"default", Turn{}, {1, 0, 0}},
               {"turned", Turn{0.6, 0.8}, {1, 0, 0}},
               {"tilted", Turn{}, {1, 0.09, 0.2}}};
  for (const auto& v : views) {
    view.inputs.turn = v.turn;
    view.inputs.direction = v.direction;
    view.compute();
    MarkSelection selection;
    selection.add(k011);
    selection.add(k111);
    const std::size_t before = view.canvas.items().size();
    const int color = view.canvas.ForeColor;
    draw_selection(selection, view.projection, view.inputs.shown, view.inputs.map_diameter,
                   view.canvas);
    const auto drawn = drawn_after(view.canvas, before);
    std::vector<MapPoint> chain;
    int rings = 0;
    for (const DisplayItem& item : drawn) {
      EXPECT_EQ(item.color, kHighlightColor) << v.name;
      if (item.kind == DisplayItem::Kind::circle) ++rings;
      if (item.kind == DisplayItem::Kind::line)
        chain.push_back(canvas_to_map(view.inputs.map_diameter, item));
    }
    EXPECT_EQ(rings, 2) << v.name;
    EXPECT_EQ(view.canvas.ForeColor, color) << v.name;
    for (const IndexedVector& mark : {k011, k111}) {
      EXPECT_LT(distance_to_chain(chain, position(mark)), 0.2) << v.name;
    }
  }
}

// A selected mark that is no longer in the tables gets no ring, yet the great circle through the
// pair is still drawn, as more than 100 items.
TEST_F(MarkMeasuring, OverlayDropsAMarkNoLongerDrawnButKeepsTheCircle) {
  MarkSelection selection;
  selection.add(k111);
  selection.add(IndexedVector{DirectionKind::plane, {-1, 1, 1}});  // behind the sphere here
  const std::size_t before = view.canvas.items().size();
  draw_selection(selection, view.projection, view.inputs.shown, view.inputs.map_diameter,
                 view.canvas);
  const auto drawn = drawn_after(view.canvas, before);
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const DisplayItem& i) { return i.kind == DisplayItem::Kind::circle; }),
            1);
  EXPECT_GT(drawn.size(), 100u);
}

// An empty selection must append nothing to the canvas.
TEST_F(MarkMeasuring, NothingIsDrawnWithoutASelection) {
  const std::size_t before = view.canvas.items().size();
  draw_selection(MarkSelection{}, view.projection, view.inputs.shown, view.inputs.map_diameter,
                 view.canvas);
  EXPECT_EQ(view.canvas.items().size(), before);
}

}  // namespace
}  // namespace kyrenite
