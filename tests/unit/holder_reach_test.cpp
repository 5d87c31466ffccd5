#include "geometry/holder_reach.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/constants.h"
#include "model/display_list.h"
#include "projection/plot_coordinates.h"
#include "scene/holder_overlay.h"

namespace kyrenite {
namespace {

// The readings the holder needs, from zero, for a direction the picture at `now` shows.
HolderTilt readings_for(const HolderSettings& holder, const HolderTilt& now, const Vec3& shown) {
  const Vec3 at_zero = holder_rotation(holder, now).transpose().multiply(shown);
  return tilt_to_centre(holder, at_zero)->tilt;
}

struct ReachCase {
  const char* name;
  HolderSettings holder;
  HolderTilt now;
};

class HolderReach : public testing::TestWithParam<ReachCase> {};

// Every point of the outline needs readings on the edge of the limits, and every point of the
// lines through the centre keeps one reading at its present value.
TEST_P(HolderReach, OutlineAndLinesNeedTheReadingsTheyStandFor) {
  const HolderSettings& h = GetParam().holder;
  const HolderTilt& now = GetParam().now;
  for (const Vec3& v : holder_reach_outline(h, now, 24)) {
    const HolderTilt t = readings_for(h, now, v);
    const double edge = std::max(std::fabs(t.alpha_deg) / h.alpha_limit_deg,
                                 std::fabs(t.beta_deg) / h.beta_limit_deg);
    EXPECT_NEAR(edge, 1, 1e-9);
  }
  for (const Vec3& v : constant_alpha_line(h, now, 24))
    EXPECT_NEAR(readings_for(h, now, v).alpha_deg, now.alpha_deg, 1e-9);
  for (const Vec3& v : constant_beta_line(h, now, 24))
    EXPECT_NEAR(readings_for(h, now, v).beta_deg, now.beta_deg, 1e-9);
  // The present readings bring the centre to the centre.
  EXPECT_TRUE(direction_centred_at(h, now, now).approx(Vec3(0, 0, 1), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Holders, HolderReach,
    testing::Values(
        ReachCase{"untilted", HolderSettings{}, {0, 0}},
        ReachCase{"tilted", HolderSettings{}, {20, -10}},
        ReachCase{"turned_axis_and_flipped", HolderSettings{30, 35, 25, true, true}, {-15, 12}},
        ReachCase{"wide_limits", HolderSettings{0, 80, 70, false, false}, {60, 50}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(HolderReach, OutlineIsClosed) {
  const auto outline = holder_reach_outline(HolderSettings{}, {5, 5}, 10);
  ASSERT_EQ(outline.size(), 41u);
  EXPECT_TRUE(outline.front().approx(outline.back(), 0));
}

// Untilted, with the α axis along X, β alone moves the beam along the horizontal through the
// centre and α alone along the vertical; the reach lies round the centre.
TEST(HolderOverlay, LinesCrossAtTheCentreAlongTheTiltAxes) {
  ProjectionInputs inputs;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
  draw_holder_reach(HolderSettings{}, {0, 0}, inputs, canvas);
  const Placement display = display_placement(inputs.map_diameter);
  const double cx = 座標変換x(display, 0), cy = 座標変換y(display, 0);
  int horizontal = 0, vertical = 0;
  double left = cx, right = cx, top = cy, bottom = cy;
  for (const DisplayItem& item : canvas.items()) {
    ASSERT_EQ(item.role, Role::holder);
    horizontal += std::fabs(item.y1 - cy) < 1e-6 && std::fabs(item.y2 - cy) < 1e-6;
    vertical += std::fabs(item.x1 - cx) < 1e-6 && std::fabs(item.x2 - cx) < 1e-6;
    left = std::min(left, item.x1), right = std::max(right, item.x1);
    top = std::min(top, item.y1), bottom = std::max(bottom, item.y1);
  }
  EXPECT_EQ(horizontal, 90);
  EXPECT_EQ(vertical, 90);
  // β alone reaches ±30° across: tan 15° of the radius in equal-angle. Up and down the corners
  // reach furthest, the beam at y = sin α, z = cos α cos β: sin 40° / (1 + cos 40° cos 30°).
  const double radius = 座標変換r(display, 100);
  const double corner =
      std::sin(40 * M_PI / 180) / (1 + std::cos(40 * M_PI / 180) * std::cos(30 * M_PI / 180));
  EXPECT_NEAR(right - cx, radius * std::tan(15 * M_PI / 180), 1e-6 * radius);
  EXPECT_NEAR(cx - left, radius * std::tan(15 * M_PI / 180), 1e-6 * radius);
  EXPECT_NEAR(bottom - cy, radius * corner, 1e-3 * radius);
  EXPECT_NEAR(cy - top, radius * corner, 1e-3 * radius);
}

}  // namespace
}  // namespace kyrenite
