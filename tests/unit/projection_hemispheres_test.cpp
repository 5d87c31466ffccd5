/*
 * Compares the upper, lower and both hemisphere settings on four cells with two projections. Each
 * setting's tables are computed in a fresh ComputedView. The lower map must be the exact negation
 * of the upper one. Both must keep the upper entries in their order and add only the vectors the
 * upper side rejected, placed as the lower map places them. The remaining tests check how a pole
 * on the rim is assigned and which canvas marks each setting draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "computed_view.h"
#include "projection/plot_coordinates.h"
#include "projection/projections.h"

namespace kyrenite {
namespace {

struct HemisphereCase {
  const char* name;
  Cell cell;
  Vec3 direction;
  ProjectionKind projection;
};

// Directions whose far side holds poles in the band beyond the rim, and some with none.
const HemisphereCase kCases[] = {
    {"cubic_equal_angle", {1, 1, 1, 90, 90, 90}, {1, 0, 0}, ProjectionKind::stereographic},
    {"cubic_equal_area", {1, 1, 1, 90, 90, 90}, {1, 1, 1}, ProjectionKind::equal_area},
    {"hexagonal_equal_angle",
     {3.21, 3.21, 5.21, 90, 90, 120},
     {1, 0, 1},
     ProjectionKind::stereographic},
    {"triclinic_equal_area", {5.1, 6.3, 7.7, 81, 97, 109}, {1, 2, 3}, ProjectionKind::equal_area},
};

// A new view for every call, so no input or table from an earlier hemisphere carries over.
Tables tables_of(const HemisphereCase& c, Hemisphere hemisphere) {
  ComputedView view;
  view.inputs.cell = c.cell;
  view.inputs.direction = c.direction;
  view.inputs.projection = c.projection;
  view.inputs.hemisphere = hemisphere;
  view.compute();
  return view.projection.tables;
}

// Matches the indices and the side flag together, since both hemispheres can hold the same (i j
// k). The returned pointer stays valid only while the table it points into lives.
const TableEntry* find(const std::vector<TableEntry>& table, int i, int j, int k, bool lower) {
  for (const TableEntry& e : table) {
    if (e.i == i && e.j == j && e.k == k && e.lower == lower) return &e;
  }
  return nullptr;
}

class Hemispheres : public testing::TestWithParam<HemisphereCase> {};

// A lower entry (h k l) must sit exactly at minus the position of the upper entry (−h −k −l),
// compared with exact equality rather than a tolerance.
TEST_P(Hemispheres, TheLowerMapIsExactlyTheNegationOfTheUpperOne) {
  const Tables upper = tables_of(GetParam(), Hemisphere::upper);
  const Tables lower = tables_of(GetParam(), Hemisphere::lower);
  for (const auto pair : {&Tables::poles, &Tables::axes}) {
    const auto& up = upper.*pair;
    const auto& down = lower.*pair;
    ASSERT_EQ(down.size(), up.size());
    for (const TableEntry& e : down) {
      ASSERT_TRUE(e.lower);
      const TableEntry* twin = find(up, -e.i, -e.j, -e.k, false);
      ASSERT_NE(twin, nullptr) << e.i << " " << e.j << " " << e.k;
      EXPECT_EQ(e.p.x, -twin->p.x);
      EXPECT_EQ(e.p.y, -twin->p.y);
    }
  }
}

// upper_seen walks the upper table in step with the unflagged entries of both, so those entries
// must appear in the same order as well as at the same places.
TEST_P(Hemispheres, BothKeepsTheUpperMapAndAddsEveryVectorItRejects) {
  const Tables upper = tables_of(GetParam(), Hemisphere::upper);
  const Tables lower = tables_of(GetParam(), Hemisphere::lower);
  const Tables both = tables_of(GetParam(), Hemisphere::both);
  std::size_t upper_seen = 0;
  for (const TableEntry& e : both.poles) {
    if (!e.lower) {
      ASSERT_LT(upper_seen, upper.poles.size());
      const TableEntry& same = upper.poles[upper_seen++];
      EXPECT_EQ(e.i, same.i);
      EXPECT_EQ(e.p.x, same.p.x);
      EXPECT_EQ(e.p.y, same.p.y);
      continue;
    }
    // Only vectors the upper side turned away, each where the lower map puts it.
    EXPECT_EQ(find(upper.poles, e.i, e.j, e.k, false), nullptr);
    const TableEntry* below = find(lower.poles, e.i, e.j, e.k, true);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(e.p.x, below->p.x);
    EXPECT_EQ(e.p.y, below->p.y);
  }
  EXPECT_EQ(upper_seen, upper.poles.size());
  // Every case holds poles on the far side, so both must add at least one.
  EXPECT_GT(both.poles.size(), upper.poles.size());
}

INSTANTIATE_TEST_SUITE_P(Cells, Hemispheres, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HemisphereCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// (0, 1, 0) is perpendicular to the projection direction. With both hemispheres it counts as
// upper, while the lower setting alone flags it lower. (0.5, 1, 0) lies well past the band beyond
// the rim, so the upper map refuses it and both places it on the lower side.
TEST(Hemispheres, APoleOnTheRimBelongsToTheUpperSideOnlyWhenBothAreDrawn) {
  const Vec3 rim{0, 1, 0};
  EXPECT_FALSE(place(ProjectionKind::stereographic, Hemisphere::both, rim)->lower);
  EXPECT_TRUE(place(ProjectionKind::stereographic, Hemisphere::lower, rim)->lower);
  const Vec3 far{0.5, 1, 0};
  EXPECT_TRUE(place(ProjectionKind::equal_area, Hemisphere::both, far)->lower);
  EXPECT_FALSE(place(ProjectionKind::equal_area, Hemisphere::upper, far).has_value());
}

// Radii are compared with exact equality, so only marks drawn at exactly r count.
int count_circles(const DisplayList& list, double r, bool filled) {
  int n = 0;
  for (const DisplayItem& item : list.items()) {
    if (item.kind == DisplayItem::Kind::circle && item.r == r && item.filled == filled) ++n;
  }
  return n;
}

// With both hemispheres, upper poles get filled marks of radius 30, lower poles open marks of
// radius 50, and no small open mark of radius 10 is drawn.
TEST(HemisphereMarks, BothMarksUpperPolesFilledAndLowerPolesOpen) {
  ComputedView view;
  view.inputs.hemisphere = Hemisphere::both;
  view.compute();
  int upper = 0, lower = 0;
  for (const TableEntry& e : view.projection.tables.poles) (e.lower ? lower : upper) += 1;
  EXPECT_GT(lower, 0);
  EXPECT_EQ(count_circles(view.canvas, 30, true), upper);
  EXPECT_EQ(count_circles(view.canvas, 50, false), lower);
  EXPECT_EQ(count_circles(view.canvas, 10, false), 0);
}

// A single hemisphere draws one small open mark of radius 10 per pole and no filled marks.
TEST(HemisphereMarks, OneHemisphereKeepsTheSmallOpenMark) {
  for (Hemisphere h : {Hemisphere::upper, Hemisphere::lower}) {
    ComputedView view;
    view.inputs.hemisphere = h;
    view.compute();
    EXPECT_EQ(count_circles(view.canvas, 10, false),
              static_cast<int>(view.projection.tables.poles.size()));
    EXPECT_EQ(count_circles(view.canvas, 30, true), 0);
  }
}

}  // namespace
}  // namespace kyrenite
