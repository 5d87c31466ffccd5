#include "geometry/reachable_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/euler_orientation.h"

namespace kyrenite {
namespace {

// At the identity with the default limits and indices up to 2 the holder reaches [0 0 1] and the
// eight axes 26.565 degrees away; [0 1 1] (alpha 45) and [1 1 1] (beta -45) lie outside. Ties go
// to the shorter indices, each with the sign that comes to the centre (w > 0 here).
TEST(ReachableAxes, CubicAtIdentityNearestFirst) {
  const auto axes = reachable_axes(calc_real_basis(Cell{}), Mat33(), HolderSettings{}, 2);
  std::vector<Indices> got;
  for (const ReachableAxis& axis : axes) got.push_back(axis.uvw);
  const std::vector<Indices> want{{0, 0, 1},   {-1, 0, 2}, {0, -1, 2}, {0, 1, 2}, {1, 0, 2},
                                  {-1, -1, 2}, {-1, 1, 2}, {1, -1, 2}, {1, 1, 2}};
  EXPECT_EQ(got, want);
  ASSERT_EQ(axes.size(), want.size());
  EXPECT_NEAR(axes[3].tilt.alpha_deg, std::atan(0.5) * 180 / std::acos(-1.0), 1e-12);
  EXPECT_NEAR(axes[3].tilt.beta_deg, 0, 1e-12);
}

struct ListCase {
  const char* name;
  Cell cell;
  HolderSettings holder;
  int range;
};

std::ostream& operator<<(std::ostream& os, const ListCase& c) { return os << c.name; }

class Listing : public testing::TestWithParam<ListCase> {};

// Every listed axis is reduced, within the limits and sorted; every axis left out is beyond them
// both ways round.
TEST_P(Listing, HoldsExactlyTheReachableAxes) {
  const ListCase& c = GetParam();
  const Basis real = calc_real_basis(c.cell);
  const Mat33 g = matrix_from_euler({31, 47, 12});
  const auto axes = reachable_axes(real, g, c.holder, c.range);
  ASSERT_FALSE(axes.empty());
  for (std::size_t n = 0; n < axes.size(); ++n) {
    EXPECT_LE(std::fabs(axes[n].tilt.alpha_deg), c.holder.alpha_limit_deg);
    EXPECT_LE(std::fabs(axes[n].tilt.beta_deg), c.holder.beta_limit_deg);
    EXPECT_EQ(reduced(axes[n].uvw), axes[n].uvw);
    // Tilts equal but for rounding may come in either order.
    if (n > 0) {
      EXPECT_LE(largest_tilt(axes[n - 1].tilt), largest_tilt(axes[n].tilt) + 1e-9);
    }
  }
  std::size_t reachable = 0;
  for (int u = -c.range; u <= c.range; ++u) {
    for (int v = -c.range; v <= c.range; ++v) {
      for (int w = -c.range; w <= c.range; ++w) {
        const Indices uvw{u, v, w};
        if (uvw == Indices{0, 0, 0} || reduced(uvw) != uvw) continue;
        const auto solution =
            tilt_to_centre(c.holder, g.transpose().multiply(real.combine(u, v, w)));
        if (solution->reachable && !solution->opposite) {
          ++reachable;
        }
      }
    }
  }
  EXPECT_EQ(axes.size(), reachable);
}

INSTANTIATE_TEST_SUITE_P(
    Holder, Listing,
    testing::Values(
        ListCase{"cubic", {}, {}, 3},
        ListCase{
            "hexagonal_turned_axis", {3.2, 3.2, 5.2, 90, 90, 120}, {50, 35, 25, false, true}, 3},
        ListCase{"triclinic_wide", {5.1, 6.3, 7.2, 81, 97, 105}, {-20, 60, 60, true, false}, 2}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace kyrenite
