#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "projection/plane_poles.h"
#include "projection/plot_coordinates.h"
#include "projection/zone_axes.h"
#include "projection/zone_traces.h"
#include "projection_fixture.h"

namespace kyrenite {
namespace {

constexpr int kUntouched = 4242;

class ZoneTraces : public ProjectionTest {
 protected:
  void SetUp() override { use_start_up_view(); }

  // Fills the tables, then draws the traces alone on a cleared canvas.
  void trace() {
    plot_plane_poles(s, devices);
    plot_zone_axes(s, devices);
    redraw();
  }

  void redraw() {
    canvas.Cls();
    printer.Cls();
    for (int z = 0; z < s.zone_count; ++z) s.zone_list(1, z) = kUntouched;
    draw_zone_traces(s, devices);
  }

  // Keeps only the zone of [u v w] in the list.
  void only_zone(int u, int v, int w) {
    s.zone_list(0, 0) = axis_slot(u, v, w);
    s.zone_count = 1;
  }

  bool drawn(int zone) const { return s.zone_list(1, zone) != kUntouched; }

  // Moves the given pole-table entries to the front and drops the rest.
  void keep_only_poles(const std::vector<int>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      for (auto* column : {&s.pole_px, &s.pole_py, &s.pole_vx, &s.pole_vy, &s.pole_vz}) {
        (*column)[i] = (*column)[slots[i]];
      }
    }
    s.pole_count = static_cast<int>(slots.size());
  }

  using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

  void expect_lines(const std::vector<DisplayItem>& lines, const std::vector<Segment>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x1, expected[i].first.first, 1e-6) << i;
      EXPECT_NEAR(lines[i].y1, expected[i].first.second, 1e-6) << i;
      EXPECT_NEAR(lines[i].x2, expected[i].second.first, 1e-6) << i;
      EXPECT_NEAR(lines[i].y2, expected[i].second.second, 1e-6) << i;
    }
  }

  std::pair<double, double> device_point(double x, double y) const {
    return {座標変換x(s, x), 座標変換y(s, y)};
  }

  std::pair<double, double> device_pole(int h, int k, int l) const {
    const int j = pole_slot(h, k, l);
    return device_point(s.pole_px[j], s.pole_py[j]);
  }

  // Every pole on every arc's zone lies on that arc, between its start and end angles.
  void expect_arcs_pass_through_their_poles(const DisplayList& device) {
    const auto arcs = items(device, Kind::arc);
    std::size_t next = 0;
    for (int z = 0; z < s.zone_count; ++z) {
      const int nearest = s.zone_list(1, z);
      if (nearest < 0 || nearest == kUntouched) continue;
      ASSERT_LT(next, arcs.size());
      const DisplayItem& arc = arcs[next++];
      const int a = s.zone_list(0, z);
      for (int j = 0; j < s.pole_count; ++j) {
        const double dot =
            s.pole_vx[j] * s.axis_vx[a] + s.pole_vy[j] * s.axis_vy[a] + s.pole_vz[j] * s.axis_vz[a];
        if (std::fabs(dot) >= 0.0001) continue;
        const auto [X, Y] = device_point(s.pole_px[j], s.pole_py[j]);
        EXPECT_NEAR(std::hypot(X - arc.x1, Y - arc.y1), arc.r, 1e-6 * arc.r);
        double angle = std::atan2(arc.y1 - Y, X - arc.x1);
        if (angle < arc.start - 1e-6) angle += 2 * M_PI;
        double end = arc.end < arc.start ? arc.end + 2 * M_PI : arc.end;
        EXPECT_LE(angle, end + 1e-6) << "zone " << z << " pole " << j;
      }
    }
    EXPECT_EQ(next, arcs.size());
  }
};

TEST_F(ZoneTraces, StartUpValuesDrawEightDiametersAndFourArcs) {
  trace();

  ASSERT_EQ(s.zone_count, 21);
  int drawn_zones = 0;
  for (int z = 0; z < s.zone_count; ++z) drawn_zones += drawn(z) ? 1 : 0;
  EXPECT_EQ(drawn_zones, 13);

  const auto lines = items(canvas, Kind::line);
  ASSERT_EQ(lines.size(), 8u);
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> diameters;
  for (const auto& line : lines) {
    EXPECT_NEAR(std::hypot(line.x1 - 4500, line.y1 - 4050), 4000, 1e-9);
    EXPECT_NEAR(line.x1 + line.x2, 9000, 1e-9);
    EXPECT_NEAR(line.y1 + line.y2, 8100, 1e-9);
    const std::pair a{std::round(line.x1), std::round(line.y1)};
    const std::pair b{std::round(line.x2), std::round(line.y2)};
    diameters.insert(a < b ? std::pair{a, b} : std::pair{b, a});
  }
  EXPECT_EQ(diameters.size(), 4u);
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
  EXPECT_EQ(canvas.items().size(), 12u);

  for (const auto& axis : {std::array{0, 1, 0}, std::array{0, -1, -1}, std::array{1, 0, 0}}) {
    EXPECT_EQ(s.zone_list(1, zone_of(axis[0], axis[1], axis[2])), -1);
  }
  for (const auto& axis : {std::array{1, 1, 1}, std::array{1, 2, 0}, std::array{1, -1, 1}}) {
    EXPECT_FALSE(drawn(zone_of(axis[0], axis[1], axis[2])));
  }
  expect_arcs_pass_through_their_poles(canvas);
}

TEST_F(ZoneTraces, ZoneOneOneZeroIsTheArcThroughItsNearestPole) {
  trace();
  const int z = zone_of(1, 1, 0);
  EXPECT_EQ(s.zone_list(1, z), pole_slot(1, -1, 0));

  only_zone(1, 1, 0);
  redraw();
  const auto arcs = items(canvas, Kind::arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].x1, 4500, 1e-9);  // map centre (0, -100)
  EXPECT_NEAR(arcs[0].y1, 4050 + 40 * 100, 1e-9);
  EXPECT_NEAR(arcs[0].r, 40 * 141.42135623730951, 1e-6);
  EXPECT_NEAR(arcs[0].start, 0.7853981, 1e-6);
  EXPECT_NEAR(arcs[0].end, 2.3561944, 1e-6);
  // The zone's nine poles are listed after the nearest one.
  std::set<int> on_zone;
  for (int slot = 2; slot < 11; ++slot) on_zone.insert(s.zone_list(slot, 0));
  EXPECT_EQ(on_zone.size(), 9u);
  EXPECT_TRUE(on_zone.count(pole_slot(0, 0, 1)));
  EXPECT_TRUE(on_zone.count(pole_slot(2, -2, -1)));
}

TEST_F(ZoneTraces, BeyondTheRadiusLimitTheZoneBecomesAChainThroughItsPoles) {
  s.limit_r = 5000;
  trace();
  EXPECT_TRUE(items(canvas, Kind::arc).empty());
  only_zone(1, 1, 0);
  const int axis = s.zone_list(0, 0);
  redraw();

  using P = std::pair<double, double>;
  const P e1 = device_point(100, 0), e2 = device_point(-100, 0);
  const std::vector<P> poles = {
      device_pole(0, 0, 1),   device_pole(1, -1, 2),  device_pole(1, -1, 1),
      device_pole(2, -2, 1),  device_pole(1, -1, 0),  device_pole(2, -2, -1),
      device_pole(1, -1, -1), device_pole(1, -1, -2), device_pole(0, 0, -1)};
  std::vector<Segment> expected = {{e1, poles[0]}};
  for (std::size_t i = 1; i < poles.size(); ++i) expected.push_back({poles[i], poles[i - 1]});
  expected.push_back({e2, poles.back()});

  expect_lines(items(canvas, Kind::line), expected);
  for (int slot = 2; slot < 11; ++slot) EXPECT_EQ(s.zone_list(slot, 0), -1);
  EXPECT_EQ(s.zone_list(0, 0), axis);
}

struct FilterCase {
  int u, v, w;
  bool hex;
  bool drawn;
};

TEST_F(ZoneTraces, WhichListedZonesAreDrawn) {
  const FilterCase cases[] = {
      {1, 1, 0, false, true},  {0, -1, 1, false, true},  {1, 1, 1, false, false},
      {1, 2, 0, false, false}, {2, 1, 0, false, false},  {-1, -1, -1, false, false},
      {1, 2, 0, true, true},   {2, 1, 0, true, true},    {-1, -2, 0, true, true},
      {-2, -1, 0, true, true}, {1, 1, 1, true, true},    {1, 1, -1, true, true},
      {-1, -1, 1, true, true}, {-1, -1, -1, true, true}, {1, -1, 1, true, false},
      {-1, 1, 1, true, false}, {1, 0, 0, true, true},
  };
  for (const auto& c : cases) {
    s.hex_mode = c.hex;
    s.axis_u[0] = c.u, s.axis_v[0] = c.v, s.axis_w[0] = c.w;
    s.axis_px[0] = 0, s.axis_py[0] = 0;  // at the centre: a drawn zone only marks slot 1
    s.axis_count = 1;
    s.zone_list(0, 0) = 0;
    s.zone_count = 1;
    redraw();
    EXPECT_EQ(drawn(0), c.drawn) << c.u << ' ' << c.v << ' ' << c.w << " hex " << c.hex;
    EXPECT_TRUE(canvas.items().empty());
  }
}

TEST_F(ZoneTraces, HexagonalCellDrawsTheFourIndexZonesEachTimeTheyAreListed) {
  s.hex_mode = true;
  trace();
  for (const auto& axis : {std::array{1, 2, 0}, std::array{2, 1, 0}, std::array{1, 1, 1}}) {
    EXPECT_TRUE(drawn(zone_of(axis[0], axis[1], axis[2])));
  }
  EXPECT_FALSE(drawn(zone_of(1, -1, 1)));
  // [1 1 1] is listed twice and both zones give the same arc.
  const int z = zone_of(1, 1, 1);
  ASSERT_EQ(s.zone_list(0, z + 1), s.zone_list(0, z));
  EXPECT_EQ(s.zone_list(1, z + 1), s.zone_list(1, z));
  expect_arcs_pass_through_their_poles(canvas);
  const auto arcs = items(canvas, Kind::arc);
  int identical_pairs = 0;
  for (std::size_t i = 1; i < arcs.size(); ++i) {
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
  EXPECT_TRUE(canvas.items().empty());
  EXPECT_EQ(s.zone_list(1, 0), -1);
}

TEST_F(ZoneTraces, ZoneWithMoreThanFortyNinePolesKeepsThemAll) {
  s.skr = 10;
  trace();
  only_zone(1, 1, 0);
  int on_zone = 0;
  for (int j = 0; j < s.pole_count; ++j) on_zone += s.pole_h[j] + s.pole_k[j] == 0 ? 1 : 0;
  ASSERT_GT(on_zone, 49);

  redraw();
  ASSERT_EQ(items(canvas, Kind::arc).size(), 1u);
  std::set<int> listed;
  for (int slot = 2; slot < 2 + on_zone; ++slot) listed.insert(s.zone_list(slot, 0));
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(on_zone));
  expect_arcs_pass_through_their_poles(canvas);

  s.limit_r = 1000;
  redraw();
  EXPECT_EQ(items(canvas, Kind::line).size(), static_cast<std::size_t>(on_zone) + 1);
  for (int slot = 2; slot < 2 + on_zone; ++slot) EXPECT_EQ(s.zone_list(slot, 0), -1);
}

TEST_F(ZoneTraces, ChainWithAGapEndsThereAndClosesToTheFarEnd) {
  s.limit_r = 1000;
  trace();
  only_zone(1, 1, 0);
  // From (1 -1 0) at (0, 41.42) the last pole left, (0 0 -1) at (-100, 0), is more than 100 away.
  const std::vector<int> keep = {pole_slot(1, -1, 0), pole_slot(0, 0, 1), pole_slot(1, -1, 2),
                                 pole_slot(0, 0, -1)};
  const auto p110 = device_pole(1, -1, 0), p001 = device_pole(0, 0, 1),
             p112 = device_pole(1, -1, 2);
  keep_only_poles(keep);
  redraw();

  const std::vector<Segment> expected = {
      {device_point(100, 0), p001}, {p112, p001}, {p110, p112}, {device_point(-100, 0), p110}};
  expect_lines(items(canvas, Kind::line), expected);
  EXPECT_EQ(s.zone_list(0, 0), axis_slot(1, 1, 0));
}

TEST_F(ZoneTraces, ChainWithNoPoleNearItsStartKeepsTheArc) {
  s.limit_r = 1000;
  trace();
  only_zone(1, 1, 0);
  // (1 -1 0) at (0, 41.42) is the zone's only pole: about 108 from E1 = (100, 0).
  keep_only_poles({pole_slot(1, -1, 0)});
  redraw();
  EXPECT_TRUE(items(canvas, Kind::line).empty());
  ASSERT_EQ(items(canvas, Kind::arc).size(), 1u);
  expect_arcs_pass_through_their_poles(canvas);
}

TEST_F(ZoneTraces, PrinterModeDrawsOnThePrinterAtItsScale) {
  trace();
  s.out_mode = "pr";
  s.limit_r = 7000;  // between the display radius 5657 and the printer radius 7948 of [1 1 0]
  redraw();
  EXPECT_EQ(s.out_dev, OutDevice::printer);
  EXPECT_TRUE(canvas.items().empty());
  EXPECT_TRUE(items(printer, Kind::arc).empty());
  EXPECT_EQ(items(printer, Kind::line).size(), 8u + 4 * 10);
  for (const auto& line : items(printer, Kind::line)) {
    EXPECT_LE(std::hypot(line.x1 - 5700, line.y1 - 7000), 5620 + 1e-6);
  }

  s.limit_r = 15000;
  redraw();
  expect_arcs_pass_through_their_poles(printer);
  EXPECT_NEAR(items(printer, Kind::arc)[0].r, 2.81 * 20 * 141.42135623730951, 1e-6);
}

TEST_F(ZoneTraces, LeaveTheCanvasAtFontSevenAndTheTopLeftPrintPosition) {
  for (const char* mode : {"ds", "pr"}) {
    trace();
    s.out_mode = mode;
    canvas.FontSize = 12;
    redraw();
    EXPECT_EQ(canvas.FontSize, 7) << mode;
    EXPECT_EQ(canvas.CurrentX, 10) << mode;
    EXPECT_EQ(canvas.CurrentY, 510) << mode;
  }
}

}  // namespace
}  // namespace kyrenite
