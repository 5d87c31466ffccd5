#include "geometry/holder_reach.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace kyrenite
