/*
 * Tests the point groups of lattices and of space groups. lattice_point_group builds the holohedry
 * from the cell metric alone; each result is checked for symbol, order, inversion, half of its
 * operations proper, identity first and closure under multiplication. point_group_of takes a gemmi
 * group's rotation parts and is checked against symbol, Laue class, order and inversion, with
 * from_lattice false. For a null group it falls back to the lattice. One case checks that the
 * monoclinic twofold lies along b.
 */
#include "crystal/point_group.h"

#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>
#include <variant>

#include "crystal/space_group.h"

namespace kyrenite {
namespace {

struct LatticeCase {
  const char* name;
  Cell cell;
  const char* symbol;
  size_t order;
};

class LatticeHolohedry : public testing::TestWithParam<LatticeCase> {};

TEST_P(LatticeHolohedry, FindsEveryOperationThatKeepsTheMetric) {
  const PointGroup group = lattice_point_group(GetParam().cell);
  EXPECT_EQ(group.symbol, GetParam().symbol);
  EXPECT_EQ(group.operations.size(), GetParam().order);
  EXPECT_TRUE(group.from_lattice);
  EXPECT_TRUE(has_inversion(group));
  // Inversion pairs each proper operation with an improper one, so exactly half are proper: 24 of
  // the cubic 48, and 1 of the triclinic 2.
  EXPECT_EQ(proper_operations(group).size(), GetParam().order / 2);
  // The identity leads, and every product stays in the group.
  const Mat33& first = group.operations.front();
  EXPECT_TRUE(first.approx(Mat33(), 1e-12));
  // Closure check: all order² products, 2304 for the cubic cases, must each match a member within
  // 1e-9.
  for (const Mat33& x : group.operations)
    for (const Mat33& y : group.operations) {
      const Mat33 p = x.multiply(y);
      bool found = false;
      for (const Mat33& z : group.operations) found = found || z.approx(p, 1e-9);
      ASSERT_TRUE(found);
    }
}

// The second cubic row has b = 3.61491 against 3.6149 and must still come out m-3m, so equal
// lengths are compared within a tolerance.
INSTANTIATE_TEST_SUITE_P(
    Cells, LatticeHolohedry,
    testing::Values(LatticeCase{"cubic", {4, 4, 4, 90, 90, 90}, "m-3m", 48},
                    LatticeCase{"cubic_typed_to_five_figures",
                                {3.6149, 3.61491, 3.6149, 90, 90, 90},
                                "m-3m",
                                48},
                    LatticeCase{"hexagonal", {3.2, 3.2, 5.2, 90, 90, 120}, "6/mmm", 24},
                    LatticeCase{"rhombohedral", {5, 5, 5, 70, 70, 70}, "-3m", 12},
                    LatticeCase{"tetragonal", {4, 4, 6, 90, 90, 90}, "4/mmm", 16},
                    LatticeCase{"orthorhombic", {3, 4, 5, 90, 90, 90}, "mmm", 8},
                    LatticeCase{"monoclinic", {3, 4, 5, 90, 100, 90}, "2/m", 4},
                    LatticeCase{"triclinic", {3, 4, 5, 80, 95, 100}, "-1", 2}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PointGroupOfSpaceGroup, TakesTheRotationPartsOnceEach) {
  // F-43m and Pmm2 have no inversion, so their Laue class adds it: -43m gives m-3m and mm2 gives
  // mmm. The order counts only each group's own rotations.
  const struct {
    const char* space_group;
    Cell cell;
    const char* symbol;
    const char* laue;
    size_t order;
    bool inversion;
  } cases[] = {
      {"Fm-3m", {4, 4, 4, 90, 90, 90}, "m-3m", "m-3m", 48, true},
      {"F-43m", {4, 4, 4, 90, 90, 90}, "-43m", "m-3m", 24, false},
      {"P63/mmc", {3, 3, 5, 90, 90, 120}, "6/mmm", "6/mmm", 24, true},
      {"Pmm2", {3, 4, 5, 90, 90, 90}, "mm2", "mmm", 4, false},
      {"P21/c", {3, 4, 5, 90, 100, 90}, "2/m", "2/m", 4, true},
      {"R-3m", {5, 5, 12, 90, 90, 120}, "-3m", "-3m", 12, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.space_group);
    const auto found = find_space_group(c.space_group, c.cell.alpha, c.cell.gamma);
    ASSERT_TRUE(std::holds_alternative<const gemmi::SpaceGroup*>(found));
    const PointGroup group = point_group_of(std::get<const gemmi::SpaceGroup*>(found), c.cell);
    EXPECT_EQ(group.symbol, c.symbol);
    EXPECT_EQ(group.laue_class, c.laue);
    // Fm-3m has 192 operations, 48 rotations each with 4 centring translations, but the point
    // group keeps each rotation once, giving 48.
    EXPECT_EQ(group.operations.size(), c.order);
    EXPECT_EQ(has_inversion(group), c.inversion);
    EXPECT_FALSE(group.from_lattice);
  }
}

TEST(PointGroupOfSpaceGroup, MonoclinicTwoFoldLiesAlongB) {
  const auto found = find_space_group("P2/m");
  ASSERT_TRUE(std::holds_alternative<const gemmi::SpaceGroup*>(found));
  const PointGroup group =
      point_group_of(std::get<const gemmi::SpaceGroup*>(found), {3, 4, 5, 90, 100, 90});
  const std::vector<Mat33> proper = proper_operations(group);
  ASSERT_EQ(proper.size(), 2u);
  // With the identity first, proper[1] is the twofold diag(-1, 1, -1). It keeps y, so its axis is
  // b.
  EXPECT_TRUE(proper[1].approx(Mat33(-1, 0, 0, 0, 1, 0, 0, 0, -1), 1e-12));
}

TEST(PointGroupOf, NoSpaceGroupFallsBackToTheLattice) {
  const PointGroup group = point_group_of(nullptr, {4, 4, 4, 90, 90, 90});
  EXPECT_TRUE(group.from_lattice);
  EXPECT_EQ(group.symbol, "m-3m");
}

}  // namespace
}  // namespace kyrenite
