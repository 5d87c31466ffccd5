/*
 * Draws the Wulff net with draw_wulff_net onto a canvas or a printer DisplayList and reads the
 * drawing back through the wulff_net_lines helpers. The helpers classify each item as an axis
 * line, meridian, parallel or circle with its angle, chain length and pen. The fixture gives thin
 * and thick lines different colours so that the two weights can be told apart, and it fixes the
 * map diameter, arc limit and printer centre. The tests then check drawing order, centring, the
 * switch from segment chains to arcs, arc end points, pens and the line intervals.
 */
#include "wulffnet/wulff_net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "wulff_net_lines.h"

namespace kyrenite {
namespace {

using testing::both_sides;
using testing::Family;
using testing::NetFrame;
using testing::NetLine;

// Only the colours mark the weight. Every expectation below reads thin or thick from l.color.
constexpr int kThin = 2;  // palette colours that tell the two weights apart
constexpr int kThick = 4;

class WulffNetTest : public ::testing::Test {
 protected:
  WulffNetTest() {
    s.thin_color = kThin;
    s.thick_color = kThick;
    // Printer centre, in twips. printer_frame reads the same fields, so the expected centre always
    // matches the placement.
    settings.centre_x = 6000;
    settings.centre_y = 8000;
  }

  // "pr" selects the printer list. Any other mode string selects the canvas.
  DisplayList& device(const std::string& mode) { return mode == "pr" ? printer : canvas; }
  NetFrame frame(const std::string& mode) const {
    return mode == "pr" ? testing::printer_frame(map_diameter, settings.centre_x, settings.centre_y)
                        : testing::display_frame(map_diameter);
  }

  // The frame passed to net_lines must match the placement used for drawing, or every latitude and
  // longitude read back is wrong. Items pile up on the list between draws, so a test that draws
  // twice on one device must Cls first.
  std::vector<NetLine> draw(const std::string& mode) {
    const bool pr = mode == "pr";
    const Target target{
        device(mode),
        pr ? printer_placement(map_diameter, settings) : display_placement(map_diameter),
        pr ? Device::printer : Device::canvas};
    draw_wulff_net(s, limit_r, target);
    return testing::net_lines(frame(mode), device(mode).items());
  }

  NetStyle s;
  // With diameter 20 the display scale is 2·20 = 40 twips per unit, so the primitive radius is
  // 100·40 = 4000. The printer scale is 2.81·20 = 56.2, giving 5620.
  double map_diameter = 20;
  // This limit is passed to draw_wulff_net. Here the devices switch to arcs at the degrees given
  // in ArcLimits, and a limit of 0 turns every line into segments.
  double limit_r = 15000;
  PrinterSettings settings;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
  // The canvas and the printer lists are separate, so drawing on one leaves the other untouched.
  DisplayList printer{kA4Width, kA4Height};
};

std::string describe(const NetLine& l) {
  static const char* const names[] = {"axis line", "meridian", "parallel", "circle", "unknown"};
  // The weight comes from the colour. "? " marks a line in neither colour, so a stray pen shows in
  // the failure text.
  const std::string weight = l.color == kThin ? "thin " : l.color == kThick ? "thick " : "? ";
  // names is indexed by the Family value, so its order must follow the declaration order of
  // Family.
  std::string text = weight + names[static_cast<int>(l.family)];
  if (l.family == Family::meridian || l.family == Family::parallel) {
    text += " " + std::to_string(l.angle);
  }
  return text;
}

std::vector<std::string> describe(const std::vector<NetLine>& lines) {
  std::vector<std::string> out;
  for (const NetLine& l : lines) out.push_back(describe(l));
  return out;
}

void append(std::vector<std::string>& out, const std::string& what,
            const std::vector<int>& angles) {
  for (int a : angles) out.push_back(what + " " + std::to_string(a));
}

// Ascending angles from `from` to `to`. lower gives the same list negated, for the parallels below
// the equator.
std::vector<int> upper(int from, int step, int to) {
  std::vector<int> out;
  for (int a = from; a <= to; a += step) out.push_back(a);
  return out;
}

std::vector<int> lower(int from, int step, int to) {
  std::vector<int> out;
  for (int a : upper(from, step, to)) out.push_back(-a);
  return out;
}

TEST_F(WulffNetTest, DefaultNetIsDrawnFamilyByFamilyThinUnderThick) {
  // Expected order: the two axis lines, thin meridians, thick meridians, then thin and thick
  // parallels above the equator and then below it, and the primitive circle last. Thin lines also
  // fall at the thick positions (10, 20, …), so each thick line is drawn over a thin one.
  std::vector<std::string> expected = {"thick axis line", "thick axis line"};
  append(expected, "thin meridian", both_sides(2, 2, 88));
  append(expected, "thick meridian", both_sides(10, 10, 80));
  append(expected, "thin parallel", upper(2, 2, 80));
  append(expected, "thick parallel", upper(10, 10, 80));
  append(expected, "thin parallel", lower(2, 2, 80));
  append(expected, "thick parallel", lower(10, 10, 80));
  expected.push_back("thick circle");
  for (const std::string mode : {"ds", "pr"}) {
    EXPECT_EQ(describe(draw(mode)), expected) << mode;
  }
}

TEST_F(WulffNetTest, NetIsConcentricWithThePrimitive) {
  for (const std::string mode : {"ds", "pr"}) {
    draw(mode);
    const NetFrame f = frame(mode);
    const auto& items = device(mode).items();
    ASSERT_GE(items.size(), 3u);
    // The primitive circle must be the last item. items[0] is the vertical axis line and items[1]
    // the horizontal one, each one primitive radius to either side of the centre.
    const DisplayItem& primitive = items.back();
    EXPECT_EQ(primitive.kind, DisplayItem::Kind::circle);
    EXPECT_DOUBLE_EQ(primitive.x1, f.cx);
    EXPECT_DOUBLE_EQ(primitive.y1, f.cy);
    EXPECT_DOUBLE_EQ(primitive.r, mode == "pr" ? 5620 : 4000);
    const double half = f.primitive();
    EXPECT_DOUBLE_EQ(items[0].y1, f.cy - half);
    EXPECT_DOUBLE_EQ(items[0].y2, f.cy + half);
    EXPECT_DOUBLE_EQ(items[1].x1, f.cx - half);
    EXPECT_DOUBLE_EQ(items[1].x2, f.cx + half);
  }
}

struct ArcLimits {
  const char* mode;
  int meridian_segments_up_to;
  int parallel_segments_up_to;
};

// Combines the fixture with a parameter, so each device runs with its own arc limits.
class WulffNetArcs : public WulffNetTest, public ::testing::WithParamInterface<ArcLimits> {};

// Each degree is a line here, so the switch from segments to arcs shows to the degree.
TEST_P(WulffNetArcs, LargeCirclesBecomeChainsOfTwoDegreeSegments) {
  const ArcLimits p = GetParam();
  // An interval of 1 puts a thin line at every degree.
  s.thin_interval = 1;
  for (const NetLine& l : draw(p.mode)) {
    // Axis lines and circles get -1 and are skipped.
    const int limit = l.family == Family::meridian   ? p.meridian_segments_up_to
                      : l.family == Family::parallel ? p.parallel_segments_up_to
                                                     : -1;
    if (limit < 0) continue;
    SCOPED_TRACE(describe(l));
    // A line stays a segment chain while its |angle| is at most the device's limit. On the
    // display, meridian 15 is a chain and meridian 16 is an arc.
    EXPECT_EQ(l.arc, std::abs(l.angle) > limit);
    if (l.arc) continue;
    // Parallels have two sides of 46 segments (see the indices 45 and 91 below). Thin and thick
    // meridians have 80 and 90 segments, which is two-degree steps over the 160 and 180 degrees of
    // latitude the arc test finds between their ends.
    const int chain = l.family == Family::parallel ? 92 : l.color == kThick ? 90 : 80;
    EXPECT_EQ(l.segments, chain);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, WulffNetArcs,
                         ::testing::Values(ArcLimits{"ds", 15, 14}, ArcLimits{"pr", 22, 20}));

TEST_F(WulffNetTest, ZeroLimitDrawsEveryLineAsSegments) {
  limit_r = 0;
  for (const std::string mode : {"ds", "pr"}) {
    // Clearing first leaves only this draw's items.
    device(mode).Cls();
    const auto lines = draw(mode);
    for (const NetLine& l : lines) EXPECT_FALSE(l.arc) << describe(l);
    // 88 thin meridians are both_sides(2, 2, 88), 44 on each side. The 16 thick parallels are 8
    // above and 8 below, at 10 to 80.
    EXPECT_EQ(testing::of_family(lines, Family::meridian, kThin).size(), 88u) << mode;
    EXPECT_EQ(testing::of_family(lines, Family::parallel, kThick).size(), 16u) << mode;
  }
}

// A point seen at the given angle from an arc's centre, on the output (y downwards).
struct Point {
  double x, y;
};
Point on_arc(const DisplayItem& arc, double angle) {
  // The sine is subtracted because output y runs downwards while arc angles turn anticlockwise.
  return {arc.x1 + arc.r * std::cos(angle), arc.y1 - arc.r * std::sin(angle)};
}

// The angles come from the program's own pi, so end points may sit a hair off the exact ones.
TEST_F(WulffNetTest, ArcsRunInsideThePrimitiveBetweenTheirEndPoints) {
  for (const std::string mode : {"ds", "pr"}) {
    draw(mode);
    const NetFrame f = frame(mode);
    for (const DisplayItem& arc : device(mode).items()) {
      if (arc.kind != DisplayItem::Kind::arc) continue;
      const NetLine l = testing::classify_arc(f, arc);
      SCOPED_TRACE(mode + " " + std::to_string(arc.color) + " " + describe(l));
      double span = arc.end - arc.start;
      // An arc that crosses angle zero has end < start. Adding 2π gives its true sweep.
      if (span < 0) span += 2 * kDrawingPi;
      // Every arc must sweep less than a half turn, so its midpoint is the inner one.
      EXPECT_LT(span, kDrawingPi);
      const Point a = on_arc(arc, arc.start), b = on_arc(arc, arc.end);
      const Point m = on_arc(arc, arc.start + span / 2);
      const auto ends = {testing::lat_long(f, a.x, a.y), testing::lat_long(f, b.x, b.y)};
      const testing::LatLong mid = testing::lat_long(f, m.x, m.y);
      for (const testing::LatLong& e : ends) {
        // Parallel arcs end on the primitive at longitude ±90. Thick meridians end at the poles.
        // Thin meridians end at latitude ±80 on their own longitude.
        if (l.family == Family::parallel) {
          EXPECT_NEAR(e.theta, l.angle, 1e-4);
          EXPECT_NEAR(std::abs(e.lambda), 90, 1e-4);
        } else if (arc.color == kThick) {
          EXPECT_NEAR(std::abs(e.theta), 90, 1e-4);
        } else {
          EXPECT_NEAR(std::abs(e.theta), 80, 1e-4);
          EXPECT_NEAR(e.lambda, l.angle, 1e-4);
        }
      }
      // The midpoint of a parallel lies on the central meridian, and the midpoint of a meridian
      // lies on the equator.
      EXPECT_NEAR(l.family == Family::parallel ? mid.lambda : mid.theta, 0, 1e-4);
    }
  }
}

// Beyond longitude 90 most directions are refused by the projection, so the last segment of each
// side keeps the point at 90; near the pole they are accepted and end just outside the primitive.
TEST_F(WulffNetTest, ParallelChainsEndOnOrJustBeyondThePrimitive) {
  // A limit of 0 makes every parallel a chain, so its last segments can be indexed.
  limit_r = 0;
  const auto lines = draw("ds");
  const auto& items = canvas.items();
  const NetFrame f = frame("ds");
  for (const NetLine& l : testing::of_family(lines, Family::parallel, kThin)) {
    // The chain is two sides of 46 segments, so first + 45 and first + 91 are the last segment of
    // the right side and of the left side.
    for (std::size_t last : {l.first + 45, l.first + 91}) {
      const DisplayItem& seg = items[last];
      const double phi = l.angle * kDrawingPi / 180;
      const double side = last == l.first + 45 ? 1 : -1;
      const double end = std::hypot(seg.x2 - f.cx, seg.y2 - f.cy);
      SCOPED_TRACE(describe(l));
      EXPECT_NEAR(seg.x1, f.cx + side * f.primitive() * std::cos(phi), 1e-3);
      EXPECT_NEAR(seg.y1, f.cy - f.primitive() * std::sin(phi), 1e-3);
      // Up to 72 degrees the last segment has zero length. From 74 degrees on it must end outside
      // the primitive but within 1 % of its radius. 73 is checked by neither branch.
      if (std::abs(l.angle) <= 72) {
        EXPECT_DOUBLE_EQ(seg.x2, seg.x1);
        EXPECT_DOUBLE_EQ(seg.y2, seg.y1);
      } else if (std::abs(l.angle) >= 74) {
        EXPECT_GT(end, f.primitive() + 1e-6);
        EXPECT_LT(end, 1.01 * f.primitive());
      }
    }
  }
}

struct PenCase {
  const char* mode;
  int thin_width, thin_style;
  int thick_width, thick_style;
};

class WulffNetPens : public WulffNetTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(WulffNetPens, EachWeightHasItsPenAndThePenIsResetAfterwards) {
  const PenCase p = GetParam();
  s.thin_width = 2;
  s.thick_width = 5;
  s.thin_style = 1;
  s.thick_style = 3;
  DisplayList& dev = device(p.mode);
  for (const NetLine& l : draw(p.mode)) {
    SCOPED_TRACE(describe(l));
    const bool thin = l.color == kThin;
    EXPECT_TRUE(thin || l.color == kThick);
    EXPECT_EQ(l.width, thin ? p.thin_width : p.thick_width);
    EXPECT_EQ(l.style, thin ? p.thin_style : p.thick_style);
    if (l.family == Family::axis_line || l.family == Family::circle) {
      EXPECT_FALSE(thin);
    }
  }
  // After drawing, the device pen must be back at colour 0, style 0 and width 1.
  EXPECT_EQ(dev.ForeColor, 0);
  EXPECT_EQ(dev.DrawStyle, 0);
  EXPECT_EQ(dev.DrawWidth, 1);
}

// The expected pens: the display keeps the set styles but draws every width as 1, while the
// printer keeps the set widths (2 and 5) but uses style 0.
INSTANTIATE_TEST_SUITE_P(Devices, WulffNetPens,
                         ::testing::Values(PenCase{"ds", 1, 1, 1, 3}, PenCase{"pr", 2, 0, 5, 0}));

struct IntervalCase {
  int thin, thick;
  std::vector<int> thin_meridians, thick_meridians, thin_parallels, thick_parallels;
};

TEST_F(WulffNetTest, IntervalsChooseTheLines) {
  // Each case gives the thin and thick intervals, then the expected thin and thick meridians and
  // the thin and thick parallels. An interval of 90 or more draws no lines of that weight.
  // Parallels stop at 80, so a thin interval of 85 leaves only the ±85 meridians.
  const std::vector<IntervalCase> cases = {
      {2, 45, both_sides(2, 2, 88), {45, -45}, both_sides(2, 2, 80), {45, -45}},
      {2, 89, both_sides(2, 2, 88), {89, -89}, both_sides(2, 2, 80), {89, -89}},
      {2, 90, both_sides(2, 2, 88), {}, both_sides(2, 2, 80), {}},
      {85, 90, {85, -85}, {}, {}, {}},
      {90, 91, {}, {}, {}, {}},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.thin) + " / " + std::to_string(c.thick));
    canvas.Cls();
    s.thin_interval = c.thin;
    s.thick_interval = c.thick;
    const auto lines = draw("ds");
    using testing::angles;
    using testing::of_family;
    EXPECT_EQ(angles(of_family(lines, Family::meridian, kThin)), c.thin_meridians);
    EXPECT_EQ(angles(of_family(lines, Family::meridian, kThick)), c.thick_meridians);
    EXPECT_EQ(angles(of_family(lines, Family::parallel, kThin)), c.thin_parallels);
    EXPECT_EQ(angles(of_family(lines, Family::parallel, kThick)), c.thick_parallels);
    // Whatever the intervals, the two axis lines and the primitive circle stay, always thick.
    EXPECT_EQ(of_family(lines, Family::axis_line, kThick).size(), 2u);
    EXPECT_EQ(of_family(lines, Family::circle, kThick).size(), 1u);
  }
}

TEST_F(WulffNetTest, IntervalBelowOneDrawsNoLinesOfThatWeight) {
  s.thin_interval = 0;
  const auto lines = draw("ds");
  EXPECT_TRUE(testing::of_family(lines, Family::meridian, kThin).empty());
  // 16 thick meridians are both_sides(10, 10, 80): 8 on each side, untouched by the thin interval.
  EXPECT_EQ(testing::of_family(lines, Family::meridian, kThick).size(), 16u);
}

}  // namespace
}  // namespace kyrenite
