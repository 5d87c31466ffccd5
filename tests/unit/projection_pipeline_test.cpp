#include <gtest/gtest.h>

#include <cmath>

#include "projection/pipeline.h"
#include "projection_fixture.h"

namespace kyrenite {
namespace {

class Pipeline : public ProjectionTest {
 protected:
  // Position of the first item of a kind, or the item count when there is none.
  std::size_t first(Kind kind, double radius = -1) const {
    const auto& all = canvas.items();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind == kind && (radius < 0 || all[i].r == radius)) return i;
    }
    return all.size();
  }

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
};

// The computed basis puts the twelve {2 2 1} a few ulps beyond |g| = 3; they are on the cut-off.
TEST_F(Pipeline, SymmetricDisplayOfTheComputedUnitCubeKeepsPolesOnTheCutOff) {
  s.対称表示機能 = true;
  s.非対称表示機能 = false;
  calc_and_draw(s, devices);
  EXPECT_EQ(s.pole_count, 57);
  EXPECT_GE(pole_slot(2, 2, 1), 0);
  EXPECT_GE(pole_slot(1, -2, 2), 0);
  EXPECT_EQ(s.axis_count, 57);
}

TEST_F(Pipeline, StartUpValuesGiveTheDefaultPicture) {
  canvas.Line(0, 0, 100, 100);  // an earlier picture
  calc_and_draw(s, devices);

  EXPECT_EQ(s.fincalc, 1);
  EXPECT_EQ(s.pole_count, 57);
  EXPECT_EQ(s.axis_count, 57);
  EXPECT_EQ(s.zone_count, 21);
  const int centre = pole_slot(1, 0, 0);
  EXPECT_NEAR(s.pole_px[centre], 0, 1e-9);
  EXPECT_NEAR(s.pole_py[centre], 0, 1e-9);
  expect_primitive_and_centre_mark_last(4000);
  EXPECT_EQ(marks(canvas).size(), 57u);
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
  EXPECT_EQ(items(canvas, Kind::line).size(), 8u);
  EXPECT_EQ(canvas.items().front().kind, Kind::circle);  // the old line is gone
  EXPECT_LT(first(Kind::text), first(Kind::line));       // poles and labels under the traces
  EXPECT_EQ(s.out_mode, "ds");
  EXPECT_EQ(s.out_dev, OutDevice::canvas);
  EXPECT_TRUE(window.items().empty());
}

TEST_F(Pipeline, LeavesInputsAndViewSettingsAlone) {
  s.ht = 1, s.kt = 1, s.lt = 2;
  s.Coss = 0.6, s.Sins = 0.8;
  s.MapD = 15;
  calc_and_draw(s, devices);
  EXPECT_EQ(s.ht, 1);
  EXPECT_EQ(s.kt, 1);
  EXPECT_EQ(s.lt, 2);
  EXPECT_EQ(s.Coss, 0.6);
  EXPECT_EQ(s.Sins, 0.8);
  EXPECT_EQ(s.MapD, 15);
  expect_primitive_and_centre_mark_last(3000);
}

TEST_F(Pipeline, PrimitiveRadiusIsRoundedToSinglePrecision) {
  for (double map_d : {19.9, 0.123, 1.1}) {
    s.MapD = map_d;
    calc_and_draw(s, devices);
    expect_primitive_and_centre_mark_last(static_cast<float>(2 * map_d * 100));
  }
  EXPECT_NE(static_cast<float>(2 * 0.123 * 100), 2 * 0.123 * 100);
}

TEST_F(Pipeline, WulffNetLiesUnderThePolesAndLeavesThePrimitiveBlack) {
  s.thick_color = 12;
  s.thin_color = 9;
  s.wulff_on = 1;
  calc_and_draw(s, devices);
  const std::size_t first_mark = first(Kind::circle, 10);
  ASSERT_LT(first_mark, canvas.items().size());
  EXPECT_GT(first_mark, 0u);
  for (std::size_t i = 0; i < first_mark; ++i) {
    EXPECT_NE(canvas.items()[i].kind, Kind::text);
  }
  expect_primitive_and_centre_mark_last(4000);

  s.wulff_on = 0;
  calc_and_draw(s, devices);
  EXPECT_EQ(first(Kind::circle, 10), 0u);
}

TEST_F(Pipeline, TheIncidentBasisFollowsTheProjectionKind) {
  s.betat = 110;  // monoclinic: the normal of (1 0 0) is not the direction [1 0 0]
  calc_and_draw(s, devices);
  int p = pole_slot(1, 0, 0), a = axis_slot(1, 0, 0);
  EXPECT_NEAR(std::hypot(s.pole_px[p], s.pole_py[p]), 0, 1e-9);
  EXPECT_GT(std::hypot(s.axis_px[a], s.axis_py[a]), 1);

  s.面方位投影 = false;
  s.軸方位投影 = true;
  calc_and_draw(s, devices);
  p = pole_slot(1, 0, 0), a = axis_slot(1, 0, 0);
  EXPECT_GT(std::hypot(s.pole_px[p], s.pole_py[p]), 1);
  EXPECT_NEAR(std::hypot(s.axis_px[a], s.axis_py[a]), 0, 1e-9);
}

TEST_F(Pipeline, InPlaneTurnRotatesThePicture) {
  calc_and_draw(s, devices);
  const int j = pole_slot(0, 1, 0);
  EXPECT_NEAR(s.pole_px[j], 0, 1e-9);
  EXPECT_NEAR(s.pole_py[j], -100, 1e-9);

  s.Coss = 0;
  s.Sins = 1;
  calc_and_draw(s, devices);
  const int turned = pole_slot(0, 1, 0);
  EXPECT_NEAR(s.pole_px[turned], 100, 1e-9);
  EXPECT_NEAR(s.pole_py[turned], 0, 1e-9);
}

TEST_F(Pipeline, HexagonalCellDrawsItsTracesThroughItsPoles) {
  s.ct = 1.6;
  s.gammat = 120;
  s.hex_mode = true;
  s.ht = 0, s.kt = 0, s.lt = 1;
  calc_and_draw(s, devices);
  EXPECT_NEAR(s.pole_px[pole_slot(0, 0, 1)], 0, 1e-9);
  // [1 2 0] and [2 1 0] lie on the primitive and give diameters; every arc meets its poles.
  EXPECT_EQ(s.zone_list(1, zone_of(1, 2, 0)), -1);
  EXPECT_EQ(s.zone_list(1, zone_of(2, 1, 0)), -1);
  for (const auto& arc : items(canvas, Kind::arc)) {
    int on_arc = 0;
    for (int k = 0; k < s.pole_count; ++k) {
      const double X = 4500 + 40 * s.pole_px[k], Y = 4050 - 40 * s.pole_py[k];
      on_arc += std::fabs(std::hypot(X - arc.x1, Y - arc.y1) - arc.r) < 1e-6 ? 1 : 0;
    }
    EXPECT_GE(on_arc, 3);
  }
  ASSERT_GE(pole_slot(1, 0, 1), 0);
  const std::size_t mark = 10 * static_cast<std::size_t>(pole_slot(1, 0, 1));
  EXPECT_EQ(label_from(mark + 1), " 1  0  1 ( 1  0 -1  1 )");
}

TEST_F(Pipeline, BothFullTablesReportOnceEachAndDrawNoTraces) {
  s.skr = 20;
  calc_and_draw(s, devices);
  EXPECT_EQ(s.pole_count, 5000);
  EXPECT_EQ(s.axis_count, 5000);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "err : data too many");
  EXPECT_EQ(texts[1].text, "err : data too many");
  EXPECT_GT(texts[1].y1, texts[0].y1);
  EXPECT_TRUE(items(canvas, Kind::line).empty());
  EXPECT_TRUE(items(canvas, Kind::arc).empty());
  expect_primitive_and_centre_mark_last(4000);
}

}  // namespace
}  // namespace kyrenite
