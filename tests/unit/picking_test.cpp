#include "projection/picking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "computed_view.h"

namespace kyrenite {
namespace {

constexpr double kCentreX = 4500, kCentreY = 4050;

int dotted_lines(const DisplayList& canvas) {
  return static_cast<int>(std::count_if(canvas.items().begin(), canvas.items().end(), [](const auto& i) {
    return i.kind == DisplayItem::Kind::line && i.style == 2;
  }));
}

class FreeMode : public ::testing::Test {
 protected:
  void SetUp() override {
    v.s.方位指定Option = false;
    v.s.自由回転Option = true;
    v.compute();
  }
  ComputedView v;
};

struct TurnCase {
  const char* where;
  double x, y;       // canvas click
  double coss, sins;  // the turn after "▲"
};

TEST_F(FreeMode, TurnBringsTheClickedDirectionToTheTop) {
  const TurnCase cases[] = {
      {"right", kCentreX + 1000, kCentreY, 0, 1},
      {"below", kCentreX, kCentreY + 1000, -1, 0},
      {"left", kCentreX - 1000, kCentreY, 0, -1},
      {"above", kCentreX, kCentreY - 1000, 1, 0},
      {"upper right, outside the primitive", kCentreX + 5000, kCentreY - 5000, std::sqrt(0.5),
       std::sqrt(0.5)},
  };
  for (const auto& c : cases) {
    v.s.Coss = 1, v.s.Sins = 0;
    v.compute();
    pick_on_canvas(v.s, v.devices, c.x, c.y);
    EXPECT_EQ(v.s.fMouseDown, 1) << c.where;
    turn_to_picked(v.s, v.devices);
    EXPECT_NEAR(v.s.Coss, c.coss, 1e-12) << c.where;
    EXPECT_NEAR(v.s.Sins, c.sins, 1e-12) << c.where;
    EXPECT_EQ(v.s.fMouseDown, 0) << c.where;
  }
}

TEST_F(FreeMode, ClickDrawsADottedRadiusTowardsTheClick) {
  v.canvas.DrawStyle = 0;
  pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
  EXPECT_DOUBLE_EQ(v.s.pointedPx, 25);
  EXPECT_DOUBLE_EQ(v.s.pointedPy, 0);
  const DisplayItem& line = v.canvas.items().back();
  ASSERT_EQ(line.kind, DisplayItem::Kind::line);
  EXPECT_EQ(line.style, 2);
  EXPECT_DOUBLE_EQ(line.x1, 8500);
  EXPECT_DOUBLE_EQ(line.y1, kCentreY);
  EXPECT_DOUBLE_EQ(line.x2, kCentreX);
  EXPECT_DOUBLE_EQ(line.y2, kCentreY);
  EXPECT_EQ(v.canvas.DrawStyle, 0);
}

TEST_F(FreeMode, NextPickClearsThePreviousMark) {
  pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
  pick_on_canvas(v.s, v.devices, kCentreX, kCentreY + 1000);
  EXPECT_EQ(dotted_lines(v.canvas), 1);
  EXPECT_DOUBLE_EQ(v.canvas.items().back().x1, kCentreX);
  EXPECT_DOUBLE_EQ(v.canvas.items().back().y1, 8050);
}

TEST_F(FreeMode, TurnTwiceWithoutANewPickTurnsTwice) {
  pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
  turn_to_picked(v.s, v.devices);
  turn_to_picked(v.s, v.devices);
  EXPECT_NEAR(v.s.Coss, -1, 1e-12);
  EXPECT_NEAR(v.s.Sins, 0, 1e-12);
  EXPECT_DOUBLE_EQ(v.s.pointedPx, 25);
}

TEST_F(FreeMode, TurnLeavesTheIndicesAndRedraws) {
  pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
  turn_to_picked(v.s, v.devices);
  EXPECT_EQ(v.s.ht, 1);
  EXPECT_EQ(v.s.kt, 0);
  EXPECT_EQ(v.s.lt, 0);
  EXPECT_EQ(dotted_lines(v.canvas), 0);
}

TEST_F(FreeMode, ClickOnTheCentreChangesNothing) {
  pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
  const auto drawn = v.canvas.items().size();
  pick_on_canvas(v.s, v.devices, kCentreX, kCentreY);
  EXPECT_EQ(v.canvas.items().size(), drawn);
  EXPECT_EQ(dotted_lines(v.canvas), 1);
  EXPECT_DOUBLE_EQ(v.s.pointedPx, 25);
  EXPECT_DOUBLE_EQ(v.s.pointedPy, 0);
}

TEST(TurnToPicked, WithoutADirectionChangesNothing) {
  ComputedView v;
  v.s.Coss = 0.6, v.s.Sins = 0.8;
  v.compute();
  const auto drawn = v.canvas.items().size();
  turn_to_picked(v.s, v.devices);  // before any pick the picked point is the centre
  EXPECT_EQ(v.s.Coss, 0.6);
  EXPECT_EQ(v.s.Sins, 0.8);
  EXPECT_EQ(v.canvas.items().size(), drawn);
}

TEST(Picking, DoesNothingBeforeTheFirstComputation) {
  for (bool direction_mode : {true, false}) {
    ComputedView v;
    v.s.方位指定Option = direction_mode;
    v.s.自由回転Option = !direction_mode;
    v.s.pointedPx = 10;
    pick_on_canvas(v.s, v.devices, kCentreX + 1000, kCentreY);
    turn_to_picked(v.s, v.devices);
    EXPECT_EQ(v.s.fMouseDown, 0);
    EXPECT_EQ(v.s.pointedPx, 10);
    EXPECT_EQ(v.s.Coss, 1);
    EXPECT_EQ(v.s.fincalc, 0);
    EXPECT_TRUE(v.canvas.items().empty());
  }
}

// Direction mode on a zone list laid out by hand: axes straight above, right and left of the
// centre, at half the primitive's radius.
class DirectionMode : public ::testing::Test {
 protected:
  void SetUp() override {
    v.compute();
    v.s.fMouseDown = 0;
    const int entries[] = {4, 7, 9};
    const double px[] = {0, 50, -50}, py[] = {50, 0, 0};
    v.s.zone_count = 3;
    for (int i = 0; i < 3; ++i) {
      v.s.zone_list(0, i) = entries[i];
      v.s.axis_px[entries[i]] = px[i];
      v.s.axis_py[entries[i]] = py[i];
    }
  }
  ComputedView v;
};

struct SnapCase {
  const char* where;
  double x, y;
  double px, py;  // the picked axis
};

TEST_F(DirectionMode, SnapsToTheNearestListedAxis) {
  const SnapCase cases[] = {
      {"near the right axis", 6400, 4100, 50, 0},
      {"near the left axis", 2600, 4000, -50, 0},
      {"near the top axis", 4450, 2100, 0, 50},
      {"equally near right and left: the earlier", kCentreX, kCentreY + 1000, 50, 0},
      {"farther than the primitive's radius from all: the first", 0, 8295, 0, 50},
  };
  for (const auto& c : cases) {
    v.s.fMouseDown = 0;
    pick_on_canvas(v.s, v.devices, c.x, c.y);
    EXPECT_EQ(v.s.pointedPx, c.px) << c.where;
    EXPECT_EQ(v.s.pointedPy, c.py) << c.where;
    const DisplayItem& mark = v.canvas.items().back();
    EXPECT_EQ(mark.kind, DisplayItem::Kind::circle) << c.where;
    EXPECT_DOUBLE_EQ(mark.r, 30) << c.where;
    EXPECT_DOUBLE_EQ(mark.x1, kCentreX + 40 * c.px) << c.where;
    EXPECT_DOUBLE_EQ(mark.y1, kCentreY - 40 * c.py) << c.where;
  }
}

TEST_F(DirectionMode, EmptyZoneListIgnoresTheClick) {
  v.s.zone_count = 0;
  const auto drawn = v.canvas.items().size();
  pick_on_canvas(v.s, v.devices, 6400, 4100);
  EXPECT_EQ(v.s.fMouseDown, 0);
  EXPECT_EQ(v.s.pointedPx, 0);
  EXPECT_EQ(v.canvas.items().size(), drawn);
}

TEST_F(DirectionMode, TurnBringsThePickedAxisToTheTop) {
  pick_on_canvas(v.s, v.devices, 6400, 4100);
  turn_to_picked(v.s, v.devices);
  EXPECT_NEAR(v.s.Coss, 0, 1e-12);
  EXPECT_NEAR(v.s.Sins, 1, 1e-12);
}

}  // namespace
}  // namespace kyrenite
