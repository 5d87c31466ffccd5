/*
 * Checks fill_zone_axes, which fills the axis table and the list of zones to trace, and how
 * draw_marks treats axes. run() fills the pole table first and then the axes, clears the canvas
 * and marks whichever table inputs.shown selects. It returns the result of the axis fill. listed()
 * turns the zone list, which holds indices into the axis table, back into index triples so tests
 * can compare zone order. The full-table test runs draw_canvas with a hand-built report to check
 * that traces are dropped while labels remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "projection/plot_coordinates.h"
#include "projection/poles_and_axes.h"
#include "projection/zone_traces.h"
#include "projection_fixture.h"
#include "scene/layers.h"
#include "scene/pipeline.h"
#include "support/report_surface.h"

namespace kyrenite {
namespace {

class ZoneAxes : public ProjectionTest {
 protected:
  // Fills both tables, then marks the one shown on a cleared canvas.
  Fill run() {
    fill_plane_poles(inputs, view, tables);
    const Fill fill = fill_zone_axes(inputs, view, tables);
    canvas.Cls();
    canvas.FontSize = inputs.label_size;
    draw_marks({canvas, display_placement(inputs.map_diameter)}, tables, inputs);
    return fill;
  }

  // Counts canvas items by role, which tells pole marks, axis marks, labels and traces apart.
  std::size_t items_in(Role role) const {
    std::size_t n = 0;
    for (const DisplayItem& item : canvas.items()) n += item.role == role;
    return n;
  }

  std::vector<std::array<int, 3>> listed() const {
    std::vector<std::array<int, 3>> axes;
    for (const int a : tables.zones) {
      axes.push_back({tables.axes[a].i, tables.axes[a].j, tables.axes[a].k});
    }
    return axes;
  }
};

TEST_F(ZoneAxes, StartUpValuesListTwentyOneZonesInRuleOrder) {
  EXPECT_EQ(run(), Fill::complete);

  // Start-up gives 57 axes and 21 zones, listed in ascending triple order, with [1 1 -1] and [1 1
  // 1] each appearing twice.
  EXPECT_EQ(tables.axes.size(), 57u);
  const std::vector<std::array<int, 3>> expected = {
      {0, -1, -1}, {0, -1, 0},  {0, -1, 1}, {0, 0, -1}, {0, 0, 1},  {0, 1, -1}, {0, 1, 0},
      {0, 1, 1},   {1, -1, -1}, {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},  {1, 0, 1},
      {1, 1, -1},  {1, 1, -1},  {1, 1, 0},  {1, 1, 1},  {1, 1, 1},  {1, 2, 0},  {2, 1, 0}};
  EXPECT_EQ(listed(), expected);
  // An axis listed twice refers to the same table entry in both zones.
  EXPECT_EQ(tables.zones[14], tables.zones[15]);
  EXPECT_EQ(tables.zones[17], tables.zones[18]);
  // [1 1 0] lies at (0, -41.42), mirroring the pole (1 -1 0) at (0, 41.42), and stores its vector
  // as (-1, -1, 0).
  const TableEntry& a = tables.axes[axis_slot(1, 1, 0)];
  EXPECT_NEAR(a.p.x, 0, 1e-12);
  EXPECT_NEAR(a.p.y, -100 / (1 + std::sqrt(2.0)), 1e-9);
  EXPECT_EQ(a.v.x, -1);
  EXPECT_EQ(a.v.y, -1);
  EXPECT_EQ(a.v.z, 0);
}

TEST_F(ZoneAxes, ListedZonesTraceOnTheCanvas) {
  run();
  // With a non-hexagonal cell and radius limit 15000, the listed zones trace as four arcs, as in
  // the full recompute.
  draw_zone_traces(tables, false, 15000,
                   Target{canvas, display_placement(inputs.map_diameter), Device::canvas});
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
}

TEST_F(ZoneAxes, WithPolesShownTheAxesAreNeitherMarkedNorLabelled) {
  run();
  // With planes shown there is one pole-role item per pole and none with the axis role.
  EXPECT_EQ(items_in(Role::axis), 0u);
  EXPECT_EQ(items_in(Role::pole), tables.poles.size());
  const auto zones = listed();

  inputs.shown = ShownKind::axes;
  run();
  // Switching the shown kind does not change which zones are listed, only what is marked.
  EXPECT_EQ(listed(), zones);
  EXPECT_EQ(marks(canvas).size(), 57u);
  EXPECT_EQ(items_in(Role::axis), 57u);
  EXPECT_EQ(items_in(Role::pole), 0u);
}

TEST_F(ZoneAxes, AxisLabelsInThreeAndFourIndexForm) {
  inputs.shown = ShownKind::axes;
  inputs.label_size = 9;
  for (bool hex : {false, true}) {
    inputs.cell.gamma = hex ? 120 : 90;  // with alpha and beta at 90: hexagonal or not
    run();
    const std::size_t per_axis = 2;  // the mark and its one label
    const std::size_t mark = per_axis * static_cast<std::size_t>(axis_slot(1, 1, 0));
    ASSERT_EQ(canvas.items()[mark].kind, Kind::circle);
    EXPECT_EQ(canvas.items()[mark].r, 10);
    EXPECT_EQ(canvas.items()[mark + 1].font.size, 9);
    // Hexagonal axis labels add the four-index form in square brackets; for example, [1 1 0]
    // becomes [1 1 -2 0].
    EXPECT_EQ(label_from(mark + 1), hex ? " 1  1  0 [ 1  1 -2  0 ]" : " 1  1  0 ");
  }
}

TEST_F(ZoneAxes, SmallRangesListOnlyWhatPassesTheIndexTest) {
  // Range 1 leaves five axes, each listed once as a zone.
  inputs.range = 1;
  run();
  EXPECT_EQ(tables.axes.size(), 5u);
  EXPECT_EQ(tables.zones.size(), 5u);

  inputs.range = 2;
  run();
  // Range 2 drops [1 2 0] (1 + 4 = 5 > 4) from both the table and the list, but [1 1 1] (3 <= 4)
  // is still listed twice.
  EXPECT_EQ(axis_slot(1, 2, 0), -1);
  const auto zones = listed();
  EXPECT_EQ(std::count(zones.begin(), zones.end(), std::array<int, 3>{1, 2, 0}), 0);
  EXPECT_EQ(std::count(zones.begin(), zones.end(), std::array<int, 3>{1, 1, 1}), 2);
}

TEST_F(ZoneAxes, FullTableStopsWithOneMessageAndDrawsNoTraces) {
  inputs.range = 20;
  inputs.shown = ShownKind::axes;
  // Only the axis table is filled here; with range 20 it reaches 5000 entries and reports full.
  ASSERT_EQ(fill_zone_axes(inputs, view, tables), Fill::full);
  RecomputeReport report;
  report.axis_table_full = true;
  print_report(report, window);
  // draw_canvas reads the full flag from the report: with it set, no trace is drawn, but all 5000
  // axes are still labelled.
  draw_canvas({view, tables, report}, inputs, WulffNet{}, 15000, canvas);

  EXPECT_EQ(tables.axes.size(), 5000u);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "err : data too many");
  EXPECT_EQ(window.CurrentX, 0);
  EXPECT_EQ(items_in(Role::trace), 0u);
  EXPECT_EQ(items_in(Role::label), 5000u);
}

}  // namespace
}  // namespace kyrenite
