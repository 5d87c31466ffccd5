#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "projection/plane_poles.h"
#include "projection/zone_axes.h"
#include "projection_fixture.h"

namespace kyrenite {
namespace {

class ZoneAxes : public ProjectionTest {
 protected:
  void SetUp() override { use_start_up_view(); }

  void run() {
    plot_plane_poles(s, devices);
    canvas.Cls();
    plot_zone_axes(s, devices);
  }

  std::vector<std::array<int, 3>> listed() const {
    std::vector<std::array<int, 3>> axes;
    for (int z = 0; z < s.zone_count; ++z) {
      const int a = s.zone_list(0, z);
      axes.push_back({static_cast<int>(s.axis_u[a]), static_cast<int>(s.axis_v[a]),
                      static_cast<int>(s.axis_w[a])});
    }
    return axes;
  }
};

TEST_F(ZoneAxes, StartUpValuesListTwentyOneZonesInRuleOrder) {
  run();

  EXPECT_EQ(s.axis_count, 57);
  const std::vector<std::array<int, 3>> expected = {
      {0, -1, -1}, {0, -1, 0},  {0, -1, 1}, {0, 0, -1}, {0, 0, 1},  {0, 1, -1}, {0, 1, 0},
      {0, 1, 1},   {1, -1, -1}, {1, -1, 0}, {1, -1, 1}, {1, 0, -1}, {1, 0, 0},  {1, 0, 1},
      {1, 1, -1},  {1, 1, -1},  {1, 1, 0},  {1, 1, 1},  {1, 1, 1},  {1, 2, 0},  {2, 1, 0}};
  EXPECT_EQ(listed(), expected);
  // An axis listed twice refers to the same table entry in both zones.
  EXPECT_EQ(s.zone_list(0, 14), s.zone_list(0, 15));
  EXPECT_EQ(s.zone_list(0, 17), s.zone_list(0, 18));
  const int a = axis_slot(1, 1, 0);
  EXPECT_NEAR(s.axis_px[a], 0, 1e-12);
  EXPECT_NEAR(s.axis_py[a], -100 / (1 + std::sqrt(2.0)), 1e-9);
  EXPECT_EQ(s.axis_vx[a], -1);
  EXPECT_EQ(s.axis_vy[a], -1);
  EXPECT_EQ(s.axis_vz[a], 0);
}

TEST_F(ZoneAxes, EndsBySelectingTheCanvasForTheZoneTraces) {
  s.out_mode = "pr";
  s.out_dev = OutDevice::printer;
  run();
  EXPECT_EQ(s.out_mode, "ds");
  EXPECT_EQ(s.out_dev, OutDevice::canvas);
  EXPECT_EQ(items(canvas, Kind::arc).size(), 4u);
  EXPECT_TRUE(printer.items().empty());
}

TEST_F(ZoneAxes, WithPolesShownTheAxesAreNeitherMarkedNorLabelled) {
  run();
  EXPECT_TRUE(marks(canvas).empty());
  EXPECT_TRUE(items(canvas, Kind::text).empty());
  const auto zones = listed();

  s.面方位 = false;
  s.軸方位 = true;
  run();
  EXPECT_EQ(listed(), zones);
  EXPECT_EQ(marks(canvas).size(), 57u);
}

TEST_F(ZoneAxes, AxisLabelsInThreeAndFourIndexForm) {
  s.面方位 = false;
  s.軸方位 = true;
  s.ds_font_size = 9;
  for (bool hex : {false, true}) {
    s.hex_mode = hex;
    run();
    const std::size_t per_axis = hex ? 10 : 4;
    const std::size_t mark = per_axis * static_cast<std::size_t>(axis_slot(1, 1, 0));
    ASSERT_EQ(canvas.items()[mark].kind, Kind::circle);
    EXPECT_EQ(canvas.items()[mark].r, 10);
    EXPECT_EQ(canvas.items()[mark + 1].font.size, 9);
    EXPECT_EQ(label_from(mark + 1), hex ? " 1  1  0 [ 1  1 -2  0 ]" : " 1  1  0 ");
  }
}

TEST_F(ZoneAxes, SmallRangesListOnlyWhatPassesTheIndexTest) {
  s.skr = 1;
  run();
  EXPECT_EQ(s.axis_count, 5);
  EXPECT_EQ(s.zone_count, 5);

  s.skr = 2;
  run();
  EXPECT_EQ(axis_slot(1, 2, 0), -1);
  const auto zones = listed();
  EXPECT_EQ(std::count(zones.begin(), zones.end(), std::array<int, 3>{1, 2, 0}), 0);
  EXPECT_EQ(std::count(zones.begin(), zones.end(), std::array<int, 3>{1, 1, 1}), 2);
}

TEST_F(ZoneAxes, FullTableStopsWithOneMessageAndDrawsNoTraces) {
  s.skr = 20;
  s.out_mode = "pr";
  s.out_dev = OutDevice::none;
  plot_zone_axes(s, devices);

  EXPECT_EQ(s.axis_count, 5000);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "err : data too many");
  EXPECT_EQ(window.CurrentX, 0);
  EXPECT_EQ(s.out_mode, "pr");
  EXPECT_EQ(s.out_dev, OutDevice::none);
  EXPECT_TRUE(canvas.items().empty());
}

}  // namespace
}  // namespace kyrenite
