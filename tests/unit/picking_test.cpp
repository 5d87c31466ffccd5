/*
 * Tests how a click on the map becomes a pick and a turn. pick_point converts a canvas click into
 * a map point, draw_pick marks that point on a DisplayList, and turn_to_picked rotates a Turn so
 * the picked direction comes to the top. In free mode the click itself is taken: offsets from the
 * centre (4500, 4050) are divided by 40 pixels per map unit (with kMapD 20), and canvas y, which
 * grows downward, becomes map y, which grows upward. In zone-axis mode the click snaps to the
 * nearest axis that Tables::zones lists. Most cases pass pick_point's result straight into the
 * other two calls.
 */
#include "projection/picking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/display_list.h"

namespace kyrenite {
namespace {

// Canvas pixel where the map centre lands; every click below is written as an offset from it.
constexpr double kCentreX = 4500, kCentreY = 4050;
// Map size used for every pick: a click 1000 px from the centre becomes 25 map units, so one unit
// is 2 × 20 = 40 px.
constexpr double kMapD = 20;

// Counts line items in style 2, the dotted style these tests expect for the free-mode radius.
int dotted_lines(const DisplayList& canvas) {
  return static_cast<int>(std::count_if(
      canvas.items().begin(), canvas.items().end(),
      [](const auto& i) { return i.kind == DisplayItem::Kind::line && i.style == 2; }));
}

struct TurnCase {
  const char* where;
  double x, y;        // canvas click
  double coss, sins;  // the turn after "▲"
};

TEST(FreeMode, TurnBringsTheClickedDirectionToTheTop) {
  // Four clicks lie 1000 px from the centre. The last, at map (125, 125), lies beyond the
  // primitive (radius 100, or 4000 px) and is still picked. The expected (cos, sin) is the turn
  // from the top to the click's direction: right gives (0, 1), below gives (−1, 0), above leaves
  // the identity (1, 0).
  const TurnCase cases[] = {
      {"right", kCentreX + 1000, kCentreY, 0, 1},
      {"below", kCentreX, kCentreY + 1000, -1, 0},
      {"left", kCentreX - 1000, kCentreY, 0, -1},
      {"above", kCentreX, kCentreY - 1000, 1, 0},
      {"upper right, outside the primitive", kCentreX + 5000, kCentreY - 5000, std::sqrt(0.5),
       std::sqrt(0.5)},
  };
  for (const auto& c : cases) {
    // Free mode is given empty Tables, so only the click decides the point.
    const auto picked = pick_point(PickMode::free, Tables{}, kMapD, c.x, c.y);
    ASSERT_TRUE(picked.has_value()) << c.where;
    const auto turn = turn_to_picked(Turn{}, *picked);
    ASSERT_TRUE(turn.has_value()) << c.where;
    EXPECT_NEAR(turn->cos, c.coss, 1e-12) << c.where;
    EXPECT_NEAR(turn->sin, c.sins, 1e-12) << c.where;
  }
}

TEST(FreeMode, ClickDrawsADottedRadiusTowardsTheClick) {
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const auto picked = pick_point(PickMode::free, Tables{}, kMapD, kCentreX + 1000, kCentreY);
  ASSERT_TRUE(picked.has_value());
  // 1000 px at 40 px per unit gives 25. The click is level with the centre, so y is 0.
  EXPECT_DOUBLE_EQ(picked->x, 25);
  EXPECT_DOUBLE_EQ(picked->y, 0);
  draw_pick(PickMode::free, canvas, kMapD, *picked);
  ASSERT_EQ(dotted_lines(canvas), 1);
  const DisplayItem& line = canvas.items().back();
  ASSERT_EQ(line.kind, DisplayItem::Kind::line);
  EXPECT_EQ(line.style, 2);
  // The dotted radius starts on the primitive in the click's direction, at 4500 + 100 × 40 = 8500,
  // and ends at the centre. Its length does not depend on how far out the click was.
  EXPECT_DOUBLE_EQ(line.x1, 8500);
  EXPECT_DOUBLE_EQ(line.y1, kCentreY);
  EXPECT_DOUBLE_EQ(line.x2, kCentreX);
  EXPECT_DOUBLE_EQ(line.y2, kCentreY);
  // After drawing the dotted line, draw_pick leaves the canvas's current DrawStyle at 0.
  EXPECT_EQ(canvas.DrawStyle, 0);
}

TEST(FreeMode, DottedRadiusEndsOnThePrimitiveBelow) {
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const auto picked = pick_point(PickMode::free, Tables{}, kMapD, kCentreX, kCentreY + 1000);
  ASSERT_TRUE(picked.has_value());
  draw_pick(PickMode::free, canvas, kMapD, *picked);
  EXPECT_DOUBLE_EQ(canvas.items().back().x1, kCentreX);
  // A click below the centre ends the radius at 4050 + 4000 = 8050, so map y is mapped back
  // downward on the canvas.
  EXPECT_DOUBLE_EQ(canvas.items().back().y1, 8050);
}

TEST(FreeMode, TurnTwiceWithoutANewPickTurnsTwice) {
  const auto picked = pick_point(PickMode::free, Tables{}, kMapD, kCentreX + 1000, kCentreY);
  ASSERT_TRUE(picked.has_value());
  const auto once = turn_to_picked(Turn{}, *picked);
  ASSERT_TRUE(once.has_value());
  // The second call starts from the first result, so the same pick adds another quarter turn: (0,
  // 1) after (0, 1) gives (−1, 0).
  const auto twice = turn_to_picked(*once, *picked);
  ASSERT_TRUE(twice.has_value());
  EXPECT_NEAR(twice->cos, -1, 1e-12);
  EXPECT_NEAR(twice->sin, 0, 1e-12);
}

TEST(FreeMode, ClickOnTheCentrePicksNothing) {
  // A click exactly on the centre has a zero offset and so no direction; pick_point returns
  // nothing.
  EXPECT_FALSE(pick_point(PickMode::free, Tables{}, kMapD, kCentreX, kCentreY).has_value());
}

TEST(TurnToPicked, WithoutADirectionChangesNothing) {
  // before any pick the picked point is the centre
  EXPECT_FALSE(turn_to_picked(Turn{0.6, 0.8}, MapPoint{}).has_value());
}

// Direction mode on a zone list laid out by hand: axes straight above, right and left of the
// centre, at half the primitive's radius.
class DirectionMode : public ::testing::Test {
 protected:
  // axes is sized to 10 so that indices 4, 7 and 9 are valid; only those three entries get
  // positions. zones keeps the order 4, 7, 9, and that order settles ties.
  void SetUp() override {
    const int entries[] = {4, 7, 9};
    const MapPoint at[] = {{0, 50}, {50, 0}, {-50, 0}};
    tables.axes.resize(10);
    for (int i = 0; i < 3; ++i) {
      tables.zones.push_back(entries[i]);
      tables.axes[entries[i]].p = at[i];
    }
  }
  Tables tables;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
};

struct SnapCase {
  const char* where;
  double x, y;
  double px, py;  // the picked axis
};

TEST_F(DirectionMode, SnapsToTheNearestListedAxis) {
  // Worked case: (6400, 4100) is map (47.5, −1.25), nearest to (50, 0). The tie case clicks map
  // (0, −25), equally far from (±50, 0), and gets entry 7 because it is listed before 9. The click
  // (0, 8295) is about 155 map units out, past radius 100, and gets the first listed axis.
  const SnapCase cases[] = {
      {"near the right axis", 6400, 4100, 50, 0},
      {"near the left axis", 2600, 4000, -50, 0},
      {"near the top axis", 4450, 2100, 0, 50},
      {"equally near right and left: the earlier", kCentreX, kCentreY + 1000, 50, 0},
      {"farther than the primitive's radius from all: the first", 0, 8295, 0, 50},
  };
  for (const auto& c : cases) {
    const auto picked = pick_point(PickMode::zone_axis, tables, kMapD, c.x, c.y);
    ASSERT_TRUE(picked.has_value()) << c.where;
    EXPECT_EQ(picked->x, c.px) << c.where;
    EXPECT_EQ(picked->y, c.py) << c.where;
    // Every case draws on the same canvas, so back() is always the mark just added.
    draw_pick(PickMode::zone_axis, canvas, kMapD, *picked);
    const DisplayItem& mark = canvas.items().back();
    EXPECT_EQ(mark.kind, DisplayItem::Kind::circle) << c.where;
    // A zone-axis pick is marked by a 30-px circle centred on the axis's canvas place, at centre +
    // 40 × (px, −py).
    EXPECT_DOUBLE_EQ(mark.r, 30) << c.where;
    EXPECT_DOUBLE_EQ(mark.x1, kCentreX + 40 * c.px) << c.where;
    EXPECT_DOUBLE_EQ(mark.y1, kCentreY - 40 * c.py) << c.where;
  }
}

TEST_F(DirectionMode, EmptyZoneListIgnoresTheClick) {
  tables.zones.clear();
  // With zones empty there is nothing to snap to, so the click is refused even though axes still
  // holds positions.
  EXPECT_FALSE(pick_point(PickMode::zone_axis, tables, kMapD, 6400, 4100).has_value());
}

TEST_F(DirectionMode, TurnBringsThePickedAxisToTheTop) {
  const auto picked = pick_point(PickMode::zone_axis, tables, kMapD, 6400, 4100);
  ASSERT_TRUE(picked.has_value());
  // The right-hand axis (50, 0) needs the same quarter turn as a free click to the right.
  const auto turn = turn_to_picked(Turn{}, *picked);
  ASSERT_TRUE(turn.has_value());
  EXPECT_NEAR(turn->cos, 0, 1e-12);
  EXPECT_NEAR(turn->sin, 1, 1e-12);
}

}  // namespace
}  // namespace kyrenite
