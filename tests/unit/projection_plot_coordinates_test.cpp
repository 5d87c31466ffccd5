/*
 * Checks the conversions between map coordinates, where the primitive has radius 100, and device
 * coordinates on the display or printer. A placement carries a centre and a scale derived from the
 * map diameter. 座標変換x, 座標変換y and 座標変換r apply it to a single value, and 逆座標変換x and 逆座標変換y undo the
 * display transform. plot_point uses the display formulas to draw a mark. 中心a, 中心b and 円r give the
 * centre and radius of a circle through a point and two opposite rim points, and pi2rad gives an
 * angle in [0, 2π).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/constants.h"
#include "model/display_list.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {
namespace {

struct TransformCase {
  const char* mode;
  double map;
  double x, y, r;  // 座標変換x(map), 座標変換y(map), 座標変換r(map)
};

TEST(PlotCoordinates, ForwardTransformsOfBothModes) {
  // At map diameter 20 the display maps v to x 4500 + 40v, y 4050 - 40v and r 40v. The default
  // printer uses centre (5700, 7000) and 56.2 per unit, so 100 gives 5700 + 5620 = 11320.
  const TransformCase cases[] = {
      {"ds", 0, 4500, 4050, 0},       {"ds", 100, 8500, 50, 4000}, {"ds", -100, 500, 8050, -4000},
      {"pr", 100, 11320, 1380, 5620}, {"pr", 0, 5700, 7000, 0},    {"pr", -50, 2890, 9810, -2810},
  };
  for (const auto& c : cases) {
    // Picks the printer placement with default settings or the display placement, both at map
    // diameter 20.
    const Placement s = c.mode == std::string("pr") ? printer_placement(20, PrinterSettings{})
                                                    : display_placement(20);
    EXPECT_DOUBLE_EQ(座標変換x(s, c.map), c.x) << c.mode << ' ' << c.map;
    EXPECT_DOUBLE_EQ(座標変換y(s, c.map), c.y) << c.mode << ' ' << c.map;
    EXPECT_DOUBLE_EQ(座標変換r(s, c.map), c.r) << c.mode << ' ' << c.map;
  }
}

TEST(PlotCoordinates, PrinterModeFollowsThePrinterCentre) {
  PrinterSettings printer;
  printer.centre_x = 6000;
  printer.centre_y = 8000;
  const Placement s = printer_placement(10, printer);
  // The printer scale is 2.81 per unit of map diameter, so diameter 10 gives 28.1 per map unit and
  // 2810 at v = 100, measured from the given centre.
  EXPECT_DOUBLE_EQ(座標変換x(s, 100), 6000 + 2810);
  EXPECT_DOUBLE_EQ(座標変換y(s, 100), 8000 - 2810);
}

TEST(PlotCoordinates, InverseUndoesTheDisplayTransform) {
  const Placement s = display_placement(13.5);
  // The values include one beyond the rim (101) and the diameter is not a whole number; each round
  // trip must come back within 1e-12.
  for (double v : {-100.0, -3.25, 0.0, 41.42, 101.0}) {
    const double X = 座標変換x(s, v);
    const double Y = 座標変換y(s, v);
    EXPECT_NEAR(逆座標変換x(13.5, X), v, 1e-12);
    EXPECT_NEAR(逆座標変換y(13.5, Y), v, 1e-12);
  }
}

TEST(PlotCoordinates, InverseWithZeroMapDiameterGivesZeroInsteadOfDividing) {
  EXPECT_EQ(逆座標変換x(0, 1234), 0);
  EXPECT_EQ(逆座標変換y(0, 1234), 0);
}

TEST(PlotCoordinates, PlotPointMarksTheCanvasWithDisplayFormulas) {
  DisplayList canvas(9255, 8295);
  // On a 9255 × 8295 canvas the map centre goes to (4500, 4050) and leaves one radius-10 circle
  // there.
  const MapPoint centre = plot_point(canvas, 20, {0, 0});
  EXPECT_EQ(centre.x, 4500);
  EXPECT_EQ(centre.y, 4050);
  ASSERT_EQ(canvas.items().size(), 1u);
  EXPECT_EQ(canvas.items()[0].kind, DisplayItem::Kind::circle);
  EXPECT_EQ(canvas.items()[0].x1, 4500);
  EXPECT_EQ(canvas.items()[0].y1, 4050);
  EXPECT_EQ(canvas.items()[0].r, 10);

  // (10, -20) goes to (4500 + 400, 4050 + 800), and the drawing cursor is left at the returned
  // point.
  const MapPoint p = plot_point(canvas, 20, {10, -20});
  EXPECT_EQ(p.x, 4900);
  EXPECT_EQ(p.y, 4850);
  EXPECT_EQ(canvas.CurrentX, 4900);
  EXPECT_EQ(canvas.CurrentY, 4850);
}

TEST(GreatCircle, ThroughAPointAndTwoOppositePointsOfThePrimitive) {
  // dl = 50^2 - 10000 = -7500, passed unchanged to each call below.
  const double dl = 50.0 * 50 - 10000;
  EXPECT_EQ(dl, -7500);
  const double cx = 中心a(50, 0, 0, 100, dl);
  const double cy = 中心b(50, 0, 0, 100, dl);
  // The circle through (50, 0) and (0, ±100) has centre (-75, 0): 75^2 + 100^2 = 125^2, and 50 +
  // 75 = 125.
  EXPECT_DOUBLE_EQ(cx, -75);
  EXPECT_DOUBLE_EQ(cy, 0);
  const double rho = 円r(50, 0, 0, 100, 10000, dl, cx, cy);
  EXPECT_DOUBLE_EQ(rho, 125);
  for (auto [x, y] : {std::pair{0.0, 100.0}, {0.0, -100.0}, {50.0, 0.0}}) {
    EXPECT_NEAR(std::hypot(x - cx, y - cy), rho, 1e-12);
  }
}

TEST(GreatCircle, RadiusIgnoresItsMiddleArguments) {
  // The result depends only on the first two and the last two arguments: the distance from (3, 4)
  // to (0, 0) is 5 whatever comes between.
  EXPECT_EQ(円r(3, 4, 1, 2, 3, 4, 0, 0), 5);
  EXPECT_EQ(円r(3, 4, -9, 9, 0, -1e9, 0, 0), 5);
}

struct AngleCase {
  double x, y, a, b;
  double angle;
};

TEST(Pi2Rad, AngleByQuadrantWithTheProgramsPi) {
  const double t = std::atan(1.0);
  // pi2rad measures the direction of (x - a, y - b) using kDrawingPi. For example, (5, 7) from (4,
  // 6) is (1, 1) and gives atan 1, and a zero difference gives 0.
  const AngleCase cases[] = {
      {1, 1, 0, 0, t},
      {-1, 1, 0, 0, kDrawingPi - t},
      {-1, -1, 0, 0, kDrawingPi + t},
      {1, -1, 0, 0, 2 * kDrawingPi - t},
      {1, 0, 0, 0, 0},
      {-1, 0, 0, 0, kDrawingPi},
      {5, 7, 4, 6, t},
      {0, 1, 0, 0, kDrawingPi / 2},
      {0, -1, 0, 0, 3 * kDrawingPi / 2},
      {3, 9, 3, 2, kDrawingPi / 2},
      {3, -9, 3, 2, 3 * kDrawingPi / 2},
      {2, 2, 2, 2, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(pi2rad(c.x, c.y, c.a, c.b), c.angle) << c.x << ',' << c.y;
  }
}

TEST(Pi2Rad, StaysInsideZeroToTwoPi) {
  // Sweeps the unit circle in whole degrees using a slightly short pi literal; every result must
  // fall in [0, 2 kDrawingPi).
  for (int i = 0; i < 360; ++i) {
    const double phi = i * 3.14159265358979 / 180;
    const double angle = pi2rad(std::cos(phi), std::sin(phi), 0, 0);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 2 * kDrawingPi);
  }
}

}  // namespace
}  // namespace kyrenite
