/*
 * Tests symmetry_elements, hkl_form and their helpers against gemmi's space-group tables.
 * elements_of looks up a group by name and picks a cell that keeps its crystal system's symmetry.
 * From these it derives the point group, its axes, its mirrors and whether it holds the inversion.
 * Parameterised cases check the counts for each point group, and a sweep over the reference
 * settings checks every axis and mirror against gemmi's operations turned Cartesian. Form
 * multiplicities, rotation_order and reduced_line are checked with small tables.
 */
#include "projection/symmetry_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <gemmi/symmetry.hpp>
#include <map>
#include <utility>

#include "geometry/cartesian_operations.h"
#include "projection/hkl_form.h"

namespace kyrenite {
namespace {

// A cell whose metric keeps every operation of a group of that crystal system, and not more.
Cell cell_for(gemmi::CrystalSystem system) {
  switch (system) {
    case gemmi::CrystalSystem::Triclinic:
      // No right angles and no equal edges, so the metric keeps no operation beyond identity and
      // inversion.
      return {3, 4, 5, 80, 95, 100};
    case gemmi::CrystalSystem::Monoclinic:
      // Only β departs from 90°, which leaves b as the unique axis.
      return {3, 4, 5, 90, 105, 90};
    case gemmi::CrystalSystem::Orthorhombic:
      return {3, 4, 5, 90, 90, 90};
    case gemmi::CrystalSystem::Tetragonal:
      return {4, 4, 6, 90, 90, 90};
    case gemmi::CrystalSystem::Trigonal:
    case gemmi::CrystalSystem::Hexagonal:
      // a = b with γ = 120° serves both the trigonal and the hexagonal groups.
      return {3.2, 3.2, 5.2, 90, 90, 120};
    case gemmi::CrystalSystem::Cubic:
      return {4, 4, 4, 90, 90, 90};
  }
  return {};
}

struct Grouped {
  PointGroup group;
  Cell cell;
  SymmetryElements elements;
};

Grouped elements_of(const char* space_group) {
  const gemmi::SpaceGroup* sg = gemmi::find_spacegroup_by_name(space_group);
  EXPECT_NE(sg, nullptr) << space_group;
  const Cell cell = cell_for(sg->crystal_system());
  PointGroup group = point_group_of(sg, cell);
  SymmetryElements elements = symmetry_elements(group, calc_real_basis(cell));
  return {std::move(group), cell, std::move(elements)};
}

// How many axes carry each (order, rotoinversion).
using AxisCounts = std::map<std::pair<int, int>, int>;

AxisCounts count_axes(const SymmetryElements& e) {
  AxisCounts counts;
  // The key is (order, rotoinversion): 0 means no rotoinversion on the axis, and a negative value
  // such as -4 names the one it carries.
  for (const SymmetryAxis& a : e.axes) ++counts[{a.order, a.rotoinversion}];
  return counts;
}

struct ElementsCase {
  const char* name;
  const char* space_group;
  AxisCounts axes;
  int mirrors;
  bool inversion;
};

class PointGroupElements : public testing::TestWithParam<ElementsCase> {};

TEST_P(PointGroupElements, CountsEachKindOfAxisAndTheMirrors) {
  const Grouped g = elements_of(GetParam().space_group);
  EXPECT_EQ(count_axes(g.elements), GetParam().axes);
  EXPECT_EQ(static_cast<int>(g.elements.mirrors.size()), GetParam().mirrors);
  EXPECT_EQ(g.elements.inversion, GetParam().inversion);
}

// In -43m the cube axes are two-folds carrying -4, so their key is (2, -4). In -6m2 the unique
// axis is a three-fold carrying -6, and in -1 there are no axes at all.
INSTANTIATE_TEST_SUITE_P(
    Groups, PointGroupElements,
    testing::Values(
        ElementsCase{"m_3m", "F m -3 m", {{{4, -4}, 3}, {{3, -3}, 4}, {{2, -2}, 6}}, 9, true},
        ElementsCase{"_43m", "F -4 3 m", {{{2, -4}, 3}, {{3, 0}, 4}}, 6, false},
        ElementsCase{"432", "P 4 3 2", {{{4, 0}, 3}, {{3, 0}, 4}, {{2, 0}, 6}}, 0, false},
        ElementsCase{"m_3", "P m -3", {{{2, -2}, 3}, {{3, -3}, 4}}, 3, true},
        ElementsCase{"6_mmm", "P 6/m m m", {{{6, -6}, 1}, {{2, -2}, 6}}, 7, true},
        ElementsCase{"_6m2", "P -6 m 2", {{{3, -6}, 1}, {{2, 0}, 3}}, 4, false},
        ElementsCase{"_3m", "R -3 m:H", {{{3, -3}, 1}, {{2, -2}, 3}}, 3, true},
        ElementsCase{"4_mmm", "P 4/m m m", {{{4, -4}, 1}, {{2, -2}, 4}}, 5, true},
        ElementsCase{"_42m", "P -4 2 m", {{{2, -4}, 1}, {{2, 0}, 2}}, 2, false},
        ElementsCase{"mm2", "P m m 2", {{{2, 0}, 1}}, 2, false},
        ElementsCase{"2_m", "P 1 2/m 1", {{{2, -2}, 1}}, 1, true},
        ElementsCase{"_1", "P -1", {}, 0, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(PointGroupElements, NoTwoFoldOnTheFaceDiagonalsOfMinus43m) {
  for (const SymmetryAxis& a : elements_of("F -4 3 m").elements.axes) {
    // A face diagonal such as [1 1 0] has exactly one zero index; cube axes have two zeros and
    // body diagonals none.
    const int zeros = (a.axis[0] == 0) + (a.axis[1] == 0) + (a.axis[2] == 0);
    EXPECT_NE(zeros, 1) << a.axis[0] << a.axis[1] << a.axis[2];
  }
}

TEST(PointGroupElements, PutsTheAxesOfMm2And2OverMWhereTheSymbolSays) {
  const SymmetryElements mm2 = elements_of("P m m 2").elements;
  ASSERT_EQ(mm2.axes.size(), 1u);
  EXPECT_EQ(mm2.axes[0].axis, (IndexTriple{0, 0, 1}));
  ASSERT_EQ(mm2.mirrors.size(), 2u);
  EXPECT_EQ(mm2.mirrors[0].normal, (IndexTriple{1, 0, 0}));
  EXPECT_EQ(mm2.mirrors[1].normal, (IndexTriple{0, 1, 0}));
  const SymmetryElements monoclinic = elements_of("P 1 2/m 1").elements;
  ASSERT_EQ(monoclinic.axes.size(), 1u);
  EXPECT_EQ(monoclinic.axes[0].axis, (IndexTriple{0, 1, 0}));
  ASSERT_EQ(monoclinic.mirrors.size(), 1u);
  EXPECT_EQ(monoclinic.mirrors[0].normal, (IndexTriple{0, 1, 0}));
}

// Every reference setting: the elements agree with gemmi's operations turned Cartesian.
TEST(PointGroupElements, AgreeWithTheOperationsOfEverySpaceGroup) {
  int checked = 0;
  for (const gemmi::SpaceGroup& sg : gemmi::spacegroup_tables::main) {
    if (!sg.is_reference_setting()) continue;
    ++checked;
    const Cell cell = cell_for(sg.crystal_system());
    const Basis real = calc_real_basis(cell);
    const PointGroup group = point_group_of(&sg, cell);
    const SymmetryElements e = symmetry_elements(group, real);
    const std::vector<Mat33> rs = cartesian_operations(group.operations, real);
    SCOPED_TRACE(sg.hm);
    // The program's bases carry its own pi, a few units off in the eighth digit.
    constexpr double kClose = 1e-6;
    // Each Cartesian operation must be orthogonal, R Rᵀ = I, within kClose.
    for (const Mat33& r : rs) ASSERT_TRUE(r.multiply(r.transpose()).approx(Mat33(), kClose));
    // The proper operations that keep an axis's direction are the rotations about it.
    int rotations = 1;
    for (const SymmetryAxis& a : e.axes) {
      int fixing = 0;
      for (const Mat33& r : rs)
        fixing += r.determinant() > 0 && r.multiply(a.direction).approx(a.direction, kClose);
      EXPECT_EQ(fixing, a.order);
      rotations += a.order - 1;
      // -R keeps no direction but reverses the axis: the rotoinversions on it.
      int reversing = 0;
      for (const Mat33& r : rs)
        reversing += r.determinant() < 0 && r.multiply(a.direction).approx(-a.direction, kClose);
      // Only whether some improper operation reverses the axis is compared, not how many do.
      EXPECT_EQ(reversing > 0, a.rotoinversion != 0);
    }
    EXPECT_EQ(rotations, static_cast<int>(proper_operations(group).size()));
    // Each mirror is the reflection I - 2 n nᵀ in its Cartesian normal.
    for (const MirrorPlane& m : e.mirrors) {
      const Vec3 n = m.direction;
      const Mat33 reflection(1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z,  //
                             -2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z,  //
                             -2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z);
      bool found = false;
      for (const Mat33& r : rs) found = found || r.approx(reflection, kClose);
      EXPECT_TRUE(found) << m.normal[0] << m.normal[1] << m.normal[2];
    }
    // A general plane has as many images as the Laue class has operations.
    const std::size_t laue = group.operations.size() * (e.inversion ? 1 : 2);
    EXPECT_EQ(hkl_form(group, {1, 2, 5}).size(), laue);
  }
  // One reference setting for each of the 230 space groups.
  EXPECT_EQ(checked, 230);
}

struct FormCase {
  const char* space_group;
  IndexTriple hkl;
  std::size_t multiplicity;
};

class FormMultiplicity : public testing::TestWithParam<FormCase> {};

TEST_P(FormMultiplicity, CountsTheImagesAndTheirOpposites) {
  const Grouped g = elements_of(GetParam().space_group);
  const std::vector<IndexTriple> form = hkl_form(g.group, GetParam().hkl);
  EXPECT_EQ(form.size(), GetParam().multiplicity);
  // The plane itself and its opposite are members.
  const IndexTriple& hkl = GetParam().hkl;
  EXPECT_NE(std::find(form.begin(), form.end(), hkl), form.end());
  EXPECT_NE(std::find(form.begin(), form.end(), IndexTriple{-hkl[0], -hkl[1], -hkl[2]}),
            form.end());
}

// In m-3m, (1 0 0) has six members, one for each signed cube axis, while a general (3 2 1) takes
// all 48 operations.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormMultiplicity,
    testing::Values(FormCase{"F m -3 m", {1, 0, 0}, 6}, FormCase{"F m -3 m", {1, 1, 0}, 12},
                    FormCase{"F m -3 m", {1, 1, 1}, 8}, FormCase{"F m -3 m", {2, 1, 0}, 24},
                    FormCase{"F m -3 m", {3, 2, 1}, 48}, FormCase{"P 6/m m m", {1, 0, 1}, 12},
                    FormCase{"P 6/m m m", {0, 0, 1}, 2},
                    // Friedel pairs make a polar group's form centric.
                    FormCase{"P m m 2", {0, 0, 1}, 2}, FormCase{"F -4 3 m", {1, 1, 1}, 8},
                    FormCase{"P 1", {1, 2, 3}, 2}));

TEST(RotationOrder, FollowsTheTrace) {
  // A proper rotation by 2π/n has trace 1 + 2cos(2π/n), so traces 3, -1, 0, 1 and 2 give orders 1,
  // 2, 3, 4 and 6. A trace of -3 fits no rotation and gives 0.
  const std::pair<int, int> table[] = {{3, 1}, {-1, 2}, {0, 3}, {1, 4}, {2, 6}, {-3, 0}};
  for (const auto& [trace, order] : table) EXPECT_EQ(rotation_order(trace), order) << trace;
}

TEST(ReducedLine, TakesTheSmallestIntegersWithTheFirstPositive) {
  // The common factor is divided out and the sign is chosen so the first nonzero index is
  // positive: (-2 4 0) becomes (1 -2 0) and (0 0 -3) becomes (0 0 1). All zeros stay zero.
  EXPECT_EQ(reduced_line(-2, 4, 0), (IndexTriple{1, -2, 0}));
  EXPECT_EQ(reduced_line(0, 0, -3), (IndexTriple{0, 0, 1}));
  EXPECT_EQ(reduced_line(0, 0, 0), (IndexTriple{0, 0, 0}));
}

}  // namespace
}  // namespace kyrenite
