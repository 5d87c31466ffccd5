#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "computed_view.h"
#include "model/constants.h"
#include "projection/plot_coordinates.h"
#include "projection/projections.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

constexpr int kThick = 4, kThin = 2;  // palette colours that tell the two pens apart

MapPoint map_of(double X, double Y) { return {(X - 4500) / 40, (4050 - Y) / 40}; }

// The lines of one colour, joined into chains where one ends where the next begins.
std::vector<std::vector<MapPoint>> chains(const DisplayList& list, int color) {
  std::vector<std::vector<MapPoint>> found;
  for (const DisplayItem& item : list.items()) {
    if (item.kind != DisplayItem::Kind::line || item.color != color) continue;
    const MapPoint from = map_of(item.x1, item.y1), to = map_of(item.x2, item.y2);
    if (!found.empty() && found.back().back().x == from.x && found.back().back().y == from.y) {
      found.back().push_back(to);
    } else {
      found.push_back({from, to});
    }
  }
  return found;
}

// The net turns degrees with the program's own pi, which puts its poles a few millionths off.
bool near(const MapPoint& p, double x, double y) {
  return std::fabs(p.x - x) < 1e-5 && std::fabs(p.y - y) < 1e-5;
}

// A net of thick lines every 30° and thin ones every 15°, in two colours.
class SchmidtNet : public testing::Test {
 protected:
  void SetUp() override {
    NetStyle style;
    style.thick_interval = 30, style.thin_interval = 15;
    style.thick_color = kThick, style.thin_color = kThin;
    draw_schmidt_net(style, {canvas, display_placement(20), Device::canvas});
  }

  DisplayList canvas{kCanvasWidth, kCanvasHeight};
};

TEST_F(SchmidtNet, EveryThickMeridianRunsFromPoleToPoleThroughItsEqualAreaCrossing) {
  int meridians = 0;
  for (const auto& chain : chains(canvas, kThick)) {
    if (!near(chain.front(), 0, -100)) continue;  // parallels and the axes start elsewhere
    ++meridians;
    EXPECT_TRUE(near(chain.back(), 0, 100));
    EXPECT_EQ(chain.size(), 181u);
    // Longitude λ crosses the equator at 100·√2·sin(λ/2) from the centre.
    const MapPoint equator = chain[90];
    EXPECT_NEAR(equator.y, 0, 1e-9);
    const double lambda = 2 * std::asin(std::fabs(equator.x) / (100 * std::sqrt(2.0)));
    const double degrees = lambda * 180 / std::acos(-1.0);
    EXPECT_NEAR(std::remainder(degrees, 30), 0, 1e-5) << degrees;
  }
  EXPECT_EQ(meridians, 4);  // ±30 and ±60
}

TEST_F(SchmidtNet, ParallelsMeetThePrimitiveAtTheirLatitude) {
  int parallels = 0;
  for (const auto& chain : chains(canvas, kThick)) {
    if (chain.size() != 181) continue;
    const MapPoint end = chain.front();
    if (near(end, 0, -100)) continue;
    ++parallels;
    EXPECT_NEAR(std::hypot(end.x, end.y), 100, 1e-5);  // the end points lie on the primitive
    EXPECT_NEAR(chain.back().x, -end.x, 1e-5);
    EXPECT_NEAR(chain.back().y, end.y, 1e-5);
  }
  EXPECT_EQ(parallels, 4);  // ±30 and ±60
}

// Every point of an equal-area zone trace is a direction perpendicular to the zone's axis.
TEST(EqualAreaZoneTraces, EveryTracePointLiesOnItsGreatCircle) {
  for (Hemisphere hemisphere : {Hemisphere::upper, Hemisphere::lower}) {
    ComputedView view;
    view.inputs.cell = {5.1, 6.3, 7.7, 81, 97, 109};
    view.inputs.direction = {1, 2, 3};
    view.inputs.projection = ProjectionKind::equal_area;
    view.inputs.hemisphere = hemisphere;
    view.compute();
    const Tables& t = view.projection.tables;
    int checked = 0;
    for (const auto& chain : chains(view.canvas, 0)) {
      if (chain.size() < 100) continue;  // labels' neighbours: only the chained traces
      // The chain belongs to the zone whose axis is perpendicular to its points.
      bool on_some_zone = false;
      for (const int z : t.zones) {
        const Vec3 axis = t.axes[z].v.normalized();
        bool all = true;
        for (const MapPoint& p : chain) {
          const MapPoint seen = hemisphere == Hemisphere::lower ? MapPoint{-p.x, -p.y} : p;
          const auto u = unproject(ProjectionKind::equal_area, seen);
          if (!u || std::fabs(u->dot(axis)) > 1e-9) {
            all = false;
            break;
          }
        }
        on_some_zone = on_some_zone || all;
      }
      EXPECT_TRUE(on_some_zone);
      ++checked;
    }
    EXPECT_GE(checked, 6);
  }
}

}  // namespace
}  // namespace kyrenite
