/*
 * Runs the whole recompute through calc_and_draw on the fixture's inputs and checks the finished
 * picture: table sizes, the order of items on the canvas, the primitive and centre mark drawn
 * last, and the error lines on the window. compute() does one recompute the way the window does,
 * copying the returned tables and report into the fixture and printing the report, so each test
 * sets its inputs or the net first and then calls it. The helpers search the canvas display list
 * by item kind and radius. Positions use the display transform at the default map diameter 20,
 * which puts map point (x, y) at device point (4500 + 40x, 4050 - 40y).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/net_style.h"
#include "projection_fixture.h"
#include "scene/pipeline.h"
#include "support/report_surface.h"

namespace kyrenite {
namespace {

// Fixture for whole recomputes; the inputs, tables, canvas and window it uses are inherited from
// ProjectionTest.
class Pipeline : public ProjectionTest {
 protected:
  // One recompute as the window runs it: the canvas redrawn, the report printed on the window.
  void compute() {
    // Tables and report are copied out so the helpers and tests read the last recompute;
    // print_report does not clear the window, so messages from repeated calls stack up.
    const Projection projection = calc_and_draw(inputs, net, limit_r, canvas);
    tables = projection.tables;
    report = projection.report;
    print_report(report, window);
  }

  // The zone of an axis on the primitive is drawn as the diameter across it.
  bool has_diameter(int u, int v, int w) const {
    // Only an axis on the primitive or just beyond it (|p| between 99 and 102 map units) can give
    // a diameter. The expected ends are p turned a quarter turn either way, so the line runs
    // across the axis direction; for example, p = (100, 0) expects the line from (4500, 50) to
    // (4500, 8050).
    const MapPoint p = tables.axes[axis_slot(u, v, w)].p;
    if (!(std::hypot(p.x, p.y) > 99 && std::hypot(p.x, p.y) < 102)) return false;
    for (const DisplayItem& line : items(canvas, Kind::line)) {
      // Endpoints must match in drawing order to within 1e-9, so the same diameter drawn from its
      // other end does not count.
      if (std::fabs(line.x1 - (4500 - 40 * p.y)) < 1e-9 &&
          std::fabs(line.y1 - (4050 - 40 * p.x)) < 1e-9 &&
          std::fabs(line.x2 - (4500 + 40 * p.y)) < 1e-9 &&
          std::fabs(line.y2 - (4050 + 40 * p.x)) < 1e-9) {
        return true;
      }
    }
    return false;
  }

  // Position of the first item of a kind, or the item count when there is none.
  std::size_t first(Kind kind, double radius = -1) const {
    // A negative radius accepts any radius; otherwise the radius must match exactly, which picks
    // pole marks (radius 10) out of the other circles.
    const auto& all = canvas.items();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind == kind && (radius < 0 || all[i].r == radius)) return i;
    }
    return all.size();
  }

  // Checks the last two canvas items: the primitive circle at the display centre in colour 0 with
  // the given radius, then the radius-30 centre mark on top of it. ASSERT_GE stops the test before
  // a short list is indexed.
  void expect_primitive_and_centre_mark_last(double radius) const {
    const auto& all = canvas.items();
    ASSERT_GE(all.size(), 2u);
    const DisplayItem& primitive = all[all.size() - 2];
    const DisplayItem& mark = all.back();
    EXPECT_EQ(primitive.kind, Kind::circle);
    EXPECT_EQ(primitive.x1, 4500);
    EXPECT_EQ(primitive.y1, 4050);
    EXPECT_EQ(primitive.r, radius);
    EXPECT_EQ(primitive.color, 0);
    EXPECT_EQ(mark.kind, Kind::circle);
    EXPECT_EQ(mark.x1, 4500);
    EXPECT_EQ(mark.y1, 4050);
    EXPECT_EQ(mark.r, 30);
    EXPECT_EQ(mark.color, 0);
  }

  // Passed to calc_and_draw on every compute(); tests switch it on and set its colours.
  WulffNet net;
  // Radius limit handed to the drawing; traces whose device radius exceeds it are drawn as chains
  // of lines instead of arcs.
  double limit_r = 15000;
  // Report of the last compute(); print_report writes its messages and table-full flags to the
  // window.
  RecomputeReport report;
};

// The computed basis puts the twelve {2 2 1} a few ulps beyond |g| = 3; they are on the cut-off.
TEST_F(Pipeline, SymmetricDisplayOfTheComputedUnitCubeKeepsPolesOnTheCutOff) {
  inputs.symmetric = true;
  compute();
  // The symmetric display must still give the same 57 poles as the default one, the {2 2 1} family
  // included despite rounding.
  EXPECT_EQ(tables.poles.size(), 57u);
  EXPECT_GE(pole_slot(2, 2, 1), 0);
  EXPECT_GE(pole_slot(1, -2, 2), 0);
  EXPECT_EQ(tables.axes.size(), 57u);
}

TEST_F(Pipeline, StartUpValuesGiveTheDefaultPicture) {
  // A line left over from an earlier picture; the recompute must clear it, which is checked below
  // by the first item being a circle.
  canvas.Line(0, 0, 100, 100);  // an earlier picture
  compute();

  // At start-up there are 57 poles and 57 axes and 21 listed zones, of which 4 arcs and 8 diameter
  // lines are drawn.
  EXPECT_EQ(tables.poles.size(), 57u);
  EXPECT_EQ(tables.axes.size(), 57u);
  EXPECT_EQ(tables.zones.size(), 21u);
  // (1 0 0) is the projection direction, so its pole lies at the map centre.
  const int centre = pole_slot(1, 0, 0);
  EXPECT_NEAR(tables.poles[centre].p.x, 0, 1e-9);
  EXPECT_NEAR(tables.poles[centre].p.y, 0, 1e-9);
  // The default map diameter 20 gives a primitive of radius 2 * 20 * 100 = 4000 device units.
  expect_primitive_and_centre_mark_last(4000);
  EXPECT_EQ(marks(canvas).size(), 57u);
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
  EXPECT_EQ(items(canvas, Kind::line).size(), 8u);
  EXPECT_EQ(canvas.items().front().kind, Kind::circle);  // the old line is gone
  EXPECT_LT(first(Kind::text), first(Kind::line));       // poles and labels under the traces
  // A normal recompute reports nothing, so the window stays empty.
  EXPECT_TRUE(report.messages().empty());
  EXPECT_TRUE(window.items().empty());
}

TEST_F(Pipeline, MapDiameterSetsThePrimitiveWhateverTheView) {
  // An off-axis direction and a turn of (0.6, 0.8) change the view but not the primitive: map
  // diameter 15 gives a radius of 2 * 15 * 100 = 3000.
  inputs.direction = {1, 1, 2};
  inputs.turn = {0.6, 0.8};
  inputs.map_diameter = 15;
  compute();
  expect_primitive_and_centre_mark_last(3000);
}

TEST_F(Pipeline, PrimitiveRadiusIsRoundedToSinglePrecision) {
  // Each map diameter d gives a primitive radius of 2 * d * 100 stored as a float; for example,
  // 0.123 gives 24.6 rounded to the nearest float.
  for (double map_d : {19.9, 0.123, 1.1}) {
    inputs.map_diameter = map_d;
    compute();
    expect_primitive_and_centre_mark_last(static_cast<float>(2 * map_d * 100));
  }
  // Proves that the 0.123 case really differs between float and double, so the loop above can tell
  // single-precision rounding apart from none.
  EXPECT_NE(static_cast<float>(2 * 0.123 * 100), 2 * 0.123 * 100);
}

TEST_F(Pipeline, WulffNetLiesUnderThePolesAndLeavesThePrimitiveBlack) {
  // The net colours are set away from 0 so the final check shows that they do not reach the
  // primitive.
  net.style.thick_color = 12;
  net.style.thin_color = 9;
  net.on = true;
  compute();
  // The first radius-10 circle is the first pole mark. With the net on, items must come before it
  // and none of them may be text, so the net lies under the poles and labels.
  const std::size_t first_mark = first(Kind::circle, 10);
  ASSERT_LT(first_mark, canvas.items().size());
  EXPECT_GT(first_mark, 0u);
  for (std::size_t i = 0; i < first_mark; ++i) {
    EXPECT_NE(canvas.items()[i].kind, Kind::text);
  }
  expect_primitive_and_centre_mark_last(4000);

  net.on = false;
  compute();
  // With the net off, the first pole mark is the very first canvas item.
  EXPECT_EQ(first(Kind::circle, 10), 0u);
}

TEST_F(Pipeline, TheIncidentBasisFollowsTheProjectionKind) {
  inputs.cell.beta = 110;  // monoclinic: the normal of (1 0 0) is not the direction [1 0 0]
  compute();
  // For the default plane projection, (1 0 0) sits at the centre while [1 0 0] lies more than one
  // map unit away; switching to the axis kind swaps the two.
  MapPoint p = tables.poles[pole_slot(1, 0, 0)].p, a = tables.axes[axis_slot(1, 0, 0)].p;
  EXPECT_NEAR(std::hypot(p.x, p.y), 0, 1e-9);
  EXPECT_GT(std::hypot(a.x, a.y), 1);

  inputs.direction_kind = DirectionKind::axis;
  compute();
  p = tables.poles[pole_slot(1, 0, 0)].p, a = tables.axes[axis_slot(1, 0, 0)].p;
  EXPECT_GT(std::hypot(p.x, p.y), 1);
  EXPECT_NEAR(std::hypot(a.x, a.y), 0, 1e-9);
}

TEST_F(Pipeline, InPlaneTurnRotatesThePicture) {
  compute();
  const MapPoint p = tables.poles[pole_slot(0, 1, 0)].p;
  EXPECT_NEAR(p.x, 0, 1e-9);
  // At start-up (0 1 0) lies at the bottom of the primitive, at (0, -100) in map units.
  EXPECT_NEAR(p.y, -100, 1e-9);

  // The turn (0, 1) is a quarter turn, which carries (0, -100) to (100, 0).
  inputs.turn = {0, 1};
  compute();
  const MapPoint turned = tables.poles[pole_slot(0, 1, 0)].p;
  EXPECT_NEAR(turned.x, 100, 1e-9);
  EXPECT_NEAR(turned.y, 0, 1e-9);
}

TEST_F(Pipeline, HexagonalCellDrawsItsTracesThroughItsPoles) {
  // c = 1.6 and gamma 120 make the cell hexagonal; viewing along [0 0 1] puts (0 0 1) at the
  // centre.
  inputs.cell.c = 1.6;
  inputs.cell.gamma = 120;
  inputs.direction = {0, 0, 1};
  compute();
  EXPECT_NEAR(tables.poles[pole_slot(0, 0, 1)].p.x, 0, 1e-9);
  // [1 2 0] and [2 1 0] lie on the primitive and give diameters; every arc meets its poles.
  ASSERT_GE(zone_of(1, 2, 0), 0);
  ASSERT_GE(zone_of(2, 1, 0), 0);
  EXPECT_TRUE(has_diameter(1, 2, 0));
  EXPECT_TRUE(has_diameter(2, 1, 0));
  // Each arc is checked against the device positions of all poles (display transform, y flipped)
  // and must pass within 1e-6 of at least three of them.
  for (const auto& arc : items(canvas, Kind::arc)) {
    int on_arc = 0;
    for (const TableEntry& pole : tables.poles) {
      const double X = 4500 + 40 * pole.p.x, Y = 4050 - 40 * pole.p.y;
      on_arc += std::fabs(std::hypot(X - arc.x1, Y - arc.y1) - arc.r) < 1e-6 ? 1 : 0;
    }
    EXPECT_GE(on_arc, 3);
  }
  ASSERT_GE(pole_slot(1, 0, 1), 0);
  // Each pole adds a mark and then a label, so the label of pole slot j is item 2j + 1; hexagonal
  // labels append the four-index form in parentheses.
  const std::size_t mark = 2 * static_cast<std::size_t>(pole_slot(1, 0, 1));
  EXPECT_EQ(label_from(mark + 1), " 1  0  1 ( 1  0 -1  1 )");
}

TEST_F(Pipeline, BothFullTablesReportOnceEachAndDrawNoTraces) {
  // Range 20 fills both tables to 5000 entries before every triple has been enumerated.
  inputs.range = 20;
  compute();
  EXPECT_EQ(tables.poles.size(), 5000u);
  EXPECT_EQ(tables.axes.size(), 5000u);
  EXPECT_TRUE(report.pole_table_full);
  EXPECT_TRUE(report.axis_table_full);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 2u);
  // One message for each full table, the second printed on a lower line.
  EXPECT_EQ(texts[0].text, "err : data too many");
  EXPECT_EQ(texts[1].text, "err : data too many");
  EXPECT_GT(texts[1].y1, texts[0].y1);
  // With a full table no traces are drawn, but the primitive and centre mark still are.
  EXPECT_TRUE(items(canvas, Kind::line).empty());
  EXPECT_TRUE(items(canvas, Kind::arc).empty());
  expect_primitive_and_centre_mark_last(4000);
}

TEST_F(Pipeline, LeavesTheCanvasAtFontSeven) {
  // Even with labels at 12 and the canvas set to 12 beforehand, a recompute ends with the canvas
  // font at 7.
  inputs.label_size = 12;
  canvas.FontSize = 12;
  compute();
  EXPECT_EQ(canvas.FontSize, 7);
}

}  // namespace
}  // namespace kyrenite
