/*
 * Checks draw_zone_traces, which draws each listed zone its filter keeps as a diameter or an arc
 * through its poles. When the arc's device radius exceeds limit_r, it draws a chain of lines
 * through those poles instead. trace() fills the pole and axis tables and then redraws; redraw()
 * clears both devices and draws on the canvas or the printer with the matching placement.
 * traced_alone and drawn isolate one zone on a scratch list, so a test can ask whether the filter
 * keeps it regardless of where its axis lies. expect_arcs_pass_through_their_poles pairs arcs with
 * zones in list order and checks every pole on each zone against the arc's circle and angular
 * span.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "model/printer_settings.h"
#include "projection/plot_coordinates.h"
#include "projection/poles_and_axes.h"
#include "projection/zone_traces.h"
#include "projection_fixture.h"

namespace kyrenite {
namespace {

class ZoneTraces : public ProjectionTest {
 protected:
  // Fills the tables, then draws the traces alone on a cleared canvas.
  void trace() {
    fill_plane_poles(inputs, view, tables);
    fill_zone_axes(inputs, view, tables);
    redraw();
  }

  // The hexagonal flag is taken from the cell, so tests switch it by setting gamma to 120.
  bool hexagonal() const { return is_hexagonal(inputs.cell); }

  Placement placement() const {
    return on_printer ? printer_placement(inputs.map_diameter, PrinterSettings{})
                      : display_placement(inputs.map_diameter);
  }

  void redraw() {
    canvas.Cls();
    printer.Cls();
    const Target target{on_printer ? printer : canvas, placement(),
                        on_printer ? Device::printer : Device::canvas};
    draw_zone_traces(tables, hexagonal(), limit_r, target);
  }

  // What the zone listed at `zone` draws when it is traced alone, with its axis at `at`.
  std::vector<DisplayItem> traced_alone(int zone, const MapPoint* at = nullptr) const {
    // Works on a copy, so the fixture tables stay untouched; the copy keeps every pole but lists
    // only this zone's axis.
    Tables alone = tables;
    const int axis = tables.zones[zone];
    if (at) alone.axes[axis].p = *at;
    alone.zones = {axis};
    DisplayList list(kCanvasWidth, kCanvasHeight);
    draw_zone_traces(alone, hexagonal(), limit_r, Target{list, placement(), Device::canvas});
    return list.items();
  }

  // Whether the listed zone is traced at all: moved onto the primitive, its axis gives a diameter
  // exactly when the zone is drawn.
  bool drawn(int zone) const {
    const MapPoint on_primitive{100, 0};
    return !traced_alone(zone, &on_primitive).empty();
  }

  bool draws_an_arc(int zone) const {
    for (const DisplayItem& item : traced_alone(zone)) {
      if (item.kind == Kind::arc) return true;
    }
    return false;
  }

  // Keeps only the zone of [u v w] in the list.
  void only_zone(int u, int v, int w) { tables.zones = {axis_slot(u, v, w)}; }

  // Keeps only the given pole-table entries, in that order.
  void keep_only_poles(const std::vector<int>& slots) {
    // The slots are read from the old table before it is replaced, so they are pole_slot values
    // from the full fill.
    std::vector<TableEntry> kept;
    for (int j : slots) kept.push_back(tables.poles[j]);
    tables.poles = kept;
  }

  using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

  void expect_lines(const std::vector<DisplayItem>& lines, const std::vector<Segment>& expected) {
    // Lines must match in number and in drawing order, each endpoint to within 1e-6 device units.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x1, expected[i].first.first, 1e-6) << i;
      EXPECT_NEAR(lines[i].y1, expected[i].first.second, 1e-6) << i;
      EXPECT_NEAR(lines[i].x2, expected[i].second.first, 1e-6) << i;
      EXPECT_NEAR(lines[i].y2, expected[i].second.second, 1e-6) << i;
    }
  }

  std::pair<double, double> device_point(double x, double y) const {
    // Uses the same placement as redraw, so expected points follow the current device.
    return {座標変換x(placement(), x), 座標変換y(placement(), y)};
  }

  std::pair<double, double> device_pole(int h, int k, int l) const {
    const MapPoint p = tables.poles[pole_slot(h, k, l)].p;
    return device_point(p.x, p.y);
  }

  // Every pole on every arc's zone lies on that arc, between its start and end angles.
  void expect_arcs_pass_through_their_poles(const DisplayList& device) {
    // Arcs appear in zone-list order, so the next arc belongs to the next zone that draws an arc
    // when traced alone.
    const auto arcs = items(device, Kind::arc);
    std::size_t next = 0;
    for (int z = 0; z < static_cast<int>(tables.zones.size()); ++z) {
      if (!draws_an_arc(z)) continue;
      ASSERT_LT(next, arcs.size());
      const DisplayItem& arc = arcs[next++];
      const Vec3& axis = tables.axes[tables.zones[z]].v;
      for (const TableEntry& pole : tables.poles) {
        // A pole lies on a zone when its vector is perpendicular to the axis vector, within a
        // tolerance of 0.0001.
        const double dot = pole.v.x * axis.x + pole.v.y * axis.y + pole.v.z * axis.z;
        if (std::fabs(dot) >= 0.0001) continue;
        const auto [X, Y] = device_point(pole.p.x, pole.p.y);
        EXPECT_NEAR(std::hypot(X - arc.x1, Y - arc.y1), arc.r, 1e-6 * arc.r);
        // Device y grows downward, so the angle is taken with y flipped. An angle below start, and
        // an end below start, are each moved up by 2π so that spans crossing angle 0 compare
        // correctly.
        double angle = std::atan2(arc.y1 - Y, X - arc.x1);
        if (angle < arc.start - 1e-6) angle += 2 * M_PI;
        double end = arc.end < arc.start ? arc.end + 2 * M_PI : arc.end;
        EXPECT_LE(angle, end + 1e-6) << "zone " << z << " pole " << pole.i << pole.j << pole.k;
      }
    }
    // Every arc must have been claimed by some zone.
    EXPECT_EQ(next, arcs.size());
  }

  // Above this device radius an arc is replaced by a chain of lines.
  double limit_r = 15000;
  // Selects the printer device and placement in redraw and in the helpers.
  bool on_printer = false;
};

TEST_F(ZoneTraces, StartUpValuesDrawEightDiametersAndFourArcs) {
  trace();

  // 13 of the 21 listed zones pass the filter, yet only 12 items appear, because [1 0 0] sits at
  // the centre and adds nothing.
  ASSERT_EQ(tables.zones.size(), 21u);
  int drawn_zones = 0;
  for (int z = 0; z < 21; ++z) drawn_zones += drawn(z) ? 1 : 0;
  EXPECT_EQ(drawn_zones, 13);

  const auto lines = items(canvas, Kind::line);
  ASSERT_EQ(lines.size(), 8u);
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> diameters;
  for (const auto& line : lines) {
    // Every line starts on the primitive (radius 4000 around (4500, 4050)) and ends at the
    // opposite point.
    EXPECT_NEAR(std::hypot(line.x1 - 4500, line.y1 - 4050), 4000, 1e-9);
    EXPECT_NEAR(line.x1 + line.x2, 9000, 1e-9);
    EXPECT_NEAR(line.y1 + line.y2, 8100, 1e-9);
    const std::pair a{std::round(line.x1), std::round(line.y1)};
    const std::pair b{std::round(line.x2), std::round(line.y2)};
    // Endpoints are rounded and ordered so a diameter drawn from either end counts once. The eight
    // lines cover four diameters because opposite axes such as [0 1 0] and [0 -1 0] are both
    // listed.
    diameters.insert(a < b ? std::pair{a, b} : std::pair{b, a});
  }
  EXPECT_EQ(diameters.size(), 4u);
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
  // Twelve items in all: only the traces, with no primitive or marks.
  EXPECT_EQ(canvas.items().size(), 12u);

  // diameters, and the zone round the centre, carry no arc
  for (const auto& axis : {std::array{0, 1, 0}, std::array{0, -1, -1}, std::array{1, 0, 0}}) {
    const int z = zone_of(axis[0], axis[1], axis[2]);
    EXPECT_TRUE(drawn(z));
    EXPECT_FALSE(draws_an_arc(z));
  }
  for (const auto& axis : {std::array{1, 1, 1}, std::array{1, 2, 0}, std::array{1, -1, 1}}) {
    EXPECT_FALSE(drawn(zone_of(axis[0], axis[1], axis[2])));
  }
  expect_arcs_pass_through_their_poles(canvas);
}

TEST_F(ZoneTraces, ZoneOneOneZeroIsTheArcThroughItsNearestPole) {
  trace();
  only_zone(1, 1, 0);
  redraw();
  const auto arcs = items(canvas, Kind::arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].x1, 4500, 1e-9);  // map centre (0, -100)
  EXPECT_NEAR(arcs[0].y1, 4050 + 40 * 100, 1e-9);
  // The radius is 100 sqrt 2 map units, about 5657 device units. The arc runs from π/4 to 3π/4,
  // the part inside the primitive between (100, 0) and (-100, 0).
  EXPECT_NEAR(arcs[0].r, 40 * 141.42135623730951, 1e-6);
  EXPECT_NEAR(arcs[0].start, 0.7853981, 1e-6);
  EXPECT_NEAR(arcs[0].end, 2.3561944, 1e-6);
  expect_arcs_pass_through_their_poles(canvas);
}

TEST_F(ZoneTraces, BeyondTheRadiusLimitTheZoneBecomesAChainThroughItsPoles) {
  // 5000 is below that arc's device radius of 5657, so no zone is drawn as an arc.
  limit_r = 5000;
  trace();
  EXPECT_TRUE(items(canvas, Kind::arc).empty());
  only_zone(1, 1, 0);
  redraw();

  using P = std::pair<double, double>;
  // E1 and E2 are the zone's ends on the primitive, at (100, 0) and (-100, 0).
  const P e1 = device_point(100, 0), e2 = device_point(-100, 0);
  const std::vector<P> poles = {
      device_pole(0, 0, 1),   device_pole(1, -1, 2),  device_pole(1, -1, 1),
      device_pole(2, -2, 1),  device_pole(1, -1, 0),  device_pole(2, -2, -1),
      device_pole(1, -1, -1), device_pole(1, -1, -2), device_pole(0, 0, -1)};
  // The chain runs from E1 to the first pole, then from each pole to the one before it, and closes
  // from E2 to the last pole: nine poles give ten lines.
  std::vector<Segment> expected = {{e1, poles[0]}};
  for (std::size_t i = 1; i < poles.size(); ++i) expected.push_back({poles[i], poles[i - 1]});
  expected.push_back({e2, poles.back()});

  expect_lines(items(canvas, Kind::line), expected);
}

struct FilterCase {
  int u, v, w;
  bool hex;
  bool drawn;
};

TEST_F(ZoneTraces, WhichListedZonesAreDrawn) {
  // In the cubic cell [1 1 0] and [0 -1 1] are kept, while [1 1 1], [1 2 0], [2 1 0] and [-1 -1
  // -1] are not. The hexagonal cell keeps [1 2 0], [2 1 0], [1 1 ±1], their negatives and [1 0 0],
  // but not [1 -1 1] or [-1 1 1].
  const FilterCase cases[] = {
      {1, 1, 0, false, true},  {0, -1, 1, false, true},  {1, 1, 1, false, false},
      {1, 2, 0, false, false}, {2, 1, 0, false, false},  {-1, -1, -1, false, false},
      {1, 2, 0, true, true},   {2, 1, 0, true, true},    {-1, -2, 0, true, true},
      {-2, -1, 0, true, true}, {1, 1, 1, true, true},    {1, 1, -1, true, true},
      {-1, -1, 1, true, true}, {-1, -1, -1, true, true}, {1, -1, 1, true, false},
      {-1, 1, 1, true, false}, {1, 0, 0, true, true},
  };
  for (const auto& c : cases) {
    inputs.cell.gamma = c.hex ? 120 : 90;         // with alpha and beta at 90: hexagonal or not
    tables.axes = {{c.u, c.v, c.w, {0, 0}, {}}};  // at the centre: nothing to draw
    tables.zones = {0};
    redraw();
    EXPECT_EQ(drawn(0), c.drawn) << c.u << ' ' << c.v << ' ' << c.w << " hex " << c.hex;
    // An axis at the centre draws nothing in redraw, whatever drawn(0) decides.
    EXPECT_TRUE(canvas.items().empty());
  }
}

TEST_F(ZoneTraces, HexagonalCellDrawsTheFourIndexZonesEachTimeTheyAreListed) {
  inputs.cell.gamma = 120;  // with alpha and beta at 90: hexagonal
  trace();
  for (const auto& axis : {std::array{1, 2, 0}, std::array{2, 1, 0}, std::array{1, 1, 1}}) {
    EXPECT_TRUE(drawn(zone_of(axis[0], axis[1], axis[2])));
  }
  // [1 -1 1] is still filtered out in the hexagonal cell.
  EXPECT_FALSE(drawn(zone_of(1, -1, 1)));
  // [1 1 1] is listed twice and both zones give the same arc.
  const int z = zone_of(1, 1, 1);
  // The repeated [1 1 1] entries sit next to each other in the list.
  ASSERT_EQ(tables.zones[z + 1], tables.zones[z]);
  expect_arcs_pass_through_their_poles(canvas);
  const auto arcs = items(canvas, Kind::arc);
  int identical_pairs = 0;
  for (std::size_t i = 1; i < arcs.size(); ++i) {
    // Consecutive arcs that match exactly come from a zone listed twice.
    identical_pairs += arcs[i].x1 == arcs[i - 1].x1 && arcs[i].y1 == arcs[i - 1].y1 &&
                       arcs[i].r == arcs[i - 1].r && arcs[i].start == arcs[i - 1].start;
  }
  EXPECT_EQ(identical_pairs, 2);  // [1 1 -1] and [1 1 1]
}

TEST_F(ZoneTraces, ZoneWithoutAPoleInsideThePrimitiveIsSkipped) {
  trace();
  only_zone(1, 1, 0);
  // Leave only the zone's two poles on the primitive in the table.
  const std::vector<int> keep = {pole_slot(0, 0, 1), pole_slot(0, 0, -1)};
  keep_only_poles(keep);
  redraw();
  // The zone passes the filter yet draws nothing, neither an arc nor a chain.
  EXPECT_TRUE(canvas.items().empty());
}

TEST_F(ZoneTraces, ZoneWithMoreThanFortyNinePolesKeepsThemAll) {
  inputs.range = 10;
  trace();
  only_zone(1, 1, 0);
  int on_zone = 0;
  // With pole vectors (-h, -k, l) and axis vector (-1, -1, 0), a pole is on zone [1 1 0] when h +
  // k = 0.
  for (const TableEntry& pole : tables.poles) on_zone += pole.i + pole.j == 0 ? 1 : 0;
  // More than 49 poles on one zone must all be used, both by the arc check and by the chain.
  ASSERT_GT(on_zone, 49);

  redraw();
  ASSERT_EQ(items(canvas, Kind::arc).size(), 1u);
  expect_arcs_pass_through_their_poles(canvas);

  // the chain runs through every one of them
  limit_r = 1000;
  redraw();
  // A chain through n poles has n + 1 lines: one from each end of the zone and n - 1 between
  // poles.
  EXPECT_EQ(items(canvas, Kind::line).size(), static_cast<std::size_t>(on_zone) + 1);
}

TEST_F(ZoneTraces, ChainWithAGapEndsThereAndClosesToTheFarEnd) {
  limit_r = 1000;
  trace();
  only_zone(1, 1, 0);
  // From (1 -1 0) at (0, 41.42) the last pole left, (0 0 -1) at (-100, 0), is more than 100 away.
  const std::vector<int> keep = {pole_slot(1, -1, 0), pole_slot(0, 0, 1), pole_slot(1, -1, 2),
                                 pole_slot(0, 0, -1)};
  const auto p110 = device_pole(1, -1, 0), p001 = device_pole(0, 0, 1),
             p112 = device_pole(1, -1, 2);
  keep_only_poles(keep);
  redraw();

  // From E1 the chain visits (0 0 1), (1 -1 2) and (1 -1 0), not in table order; it stops before
  // (0 0 -1) and closes from E2 to (1 -1 0).
  const std::vector<Segment> expected = {
      {device_point(100, 0), p001}, {p112, p001}, {p110, p112}, {device_point(-100, 0), p110}};
  expect_lines(items(canvas, Kind::line), expected);
}

TEST_F(ZoneTraces, ChainWithNoPoleNearItsStartKeepsTheArc) {
  limit_r = 1000;
  trace();
  only_zone(1, 1, 0);
  // (1 -1 0) at (0, 41.42) is the zone's only pole: about 108 from E1 = (100, 0).
  keep_only_poles({pole_slot(1, -1, 0)});
  redraw();
  // With no pole close enough to start a chain, the arc is drawn even though its radius exceeds
  // the limit.
  EXPECT_TRUE(items(canvas, Kind::line).empty());
  ASSERT_EQ(items(canvas, Kind::arc).size(), 1u);
  expect_arcs_pass_through_their_poles(canvas);
}

TEST_F(ZoneTraces, PrinterModeDrawsOnThePrinterAtItsScale) {
  trace();
  on_printer = true;
  limit_r = 7000;  // between the display radius 5657 and the printer radius 7948 of [1 1 0]
  redraw();
  EXPECT_TRUE(canvas.items().empty());
  EXPECT_TRUE(items(printer, Kind::arc).empty());
  // On the printer the four arcs become chains of ten lines each, added to the eight diameters,
  // which makes 48 lines.
  EXPECT_EQ(items(printer, Kind::line).size(), 8u + 4 * 10);
  for (const auto& line : items(printer, Kind::line)) {
    // Every line starts within the printer primitive, radius 5620 around (5700, 7000).
    EXPECT_LE(std::hypot(line.x1 - 5700, line.y1 - 7000), 5620 + 1e-6);
  }

  limit_r = 15000;
  redraw();
  expect_arcs_pass_through_their_poles(printer);
  // The printer scale at map diameter 20 is 2.81 * 20 = 56.2 per map unit, so the arc of [1 1 0]
  // has radius 56.2 * 141.42, about 7948.
  EXPECT_NEAR(items(printer, Kind::arc)[0].r, 2.81 * 20 * 141.42135623730951, 1e-6);
}

}  // namespace
}  // namespace kyrenite
