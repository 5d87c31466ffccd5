// Crystal B's marks on the picture: typed index pairs, finding and measuring B's marks beside
// A's, the selection across the two crystals, and B on the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "computed_view.h"
#include "geometry/typed_indices.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"
#include "projection/second_mark_hit.h"
#include "scene/print_page.h"
#include "scene/selection_overlay.h"
#include "scene/two_crystals.h"

namespace kyrenite {
namespace {

const Cell kHexagonal{2.951, 2.951, 4.684, 90, 90, 120};
// The default Cell serves as crystal A in the fixture below.
const Cell kCubic{};

// A null refusal only requires that some refusal comes back, without checking the English text. A
// zero-length `a` marks a case that must be refused.
struct PairCase {
  const char* name;
  std::vector<double> typed;
  bool plane, hexagonal_a, hexagonal_b;
  Vec3 a, b;            // expected, when read
  const char* refusal;  // the English message otherwise
};

// Seven numbers mean three indices for one crystal and four for the hexagonal one: in "hexagonal B
// plane", B's (0 0 0 1) reads as (0 0 1), and in "hexagonal B direction", B's (2 -1 -1 0) is
// expected as (3 0 0). Seven is refused when both crystals are hexagonal, and five matches neither
// form.
TEST(TypedIndexPair, ReadsThreeOrFourIndicesAndRefusesWhatNamesNothing) {
  const PairCase cases[] = {
      {"three each", {1, 1, 1, 0, 1, 1}, true, false, false, {1, 1, 1}, {0, 1, 1}, nullptr},
      {"hexagonal B plane",
       {1, 1, 0, 0, 0, 0, 1},
       true,
       false,
       true,
       {1, 1, 0},
       {0, 0, 1},
       nullptr},
      {"hexagonal B direction",
       {-1, 1, -1, 2, -1, -1, 0},
       false,
       false,
       true,
       {-1, 1, -1},
       {3, 0, 0},
       nullptr},
      {"four each", {1, 0, -1, 0, 0, 0, 0, 1}, true, true, true, {1, 0, 0}, {0, 0, 1}, nullptr},
      {"seven, both hexagonal",
       {1, 0, -1, 0, 0, 0, 1},
       true,
       true,
       true,
       {},
       {},
       "give both in three or both in four indices"},
      {"four on a cubic cell",
       {1, 1, 1, 0, 1, -1, 1},
       true,
       false,
       false,
       {},
       {},
       "four indices need a hexagonal cell (alpha = beta = 90, gamma = 120)"},
      {"third index wrong",
       {1, 1, 0, 0, 0, 1, 1},
       true,
       false,
       true,
       {},
       {},
       "the third of four indices must be -(first + second)"},
      {"too few", {1, 1, 1, 0, 1}, true, false, false, {}, {}, nullptr},
  };
  for (const PairCase& c : cases) {
    const auto read = typed_index_pair(c.typed, c.plane, c.hexagonal_a, c.hexagonal_b);
    // Whether a case expects a read is decided by the length of its expected `a`, which only works
    // because no accepted case expects a zero vector for A.
    if (c.a.length() > 0) {
      ASSERT_TRUE((std::holds_alternative<std::pair<Vec3, Vec3>>(read))) << c.name;
      const auto& [a, b] = std::get<std::pair<Vec3, Vec3>>(read);
      // approx with tolerance 0 demands that every component be exactly equal.
      EXPECT_TRUE(a.approx(c.a, 0)) << c.name;
      EXPECT_TRUE(b.approx(c.b, 0)) << c.name;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<TypedIndexProblem>(read)) << c.name;
    const TypedIndexProblem& problem = std::get<TypedIndexProblem>(read);
    // Every refusal must also carry a non-empty message_ja, even when the English text is not
    // checked.
    EXPECT_FALSE(problem.message_ja.empty()) << c.name;
    if (c.refusal) {
      EXPECT_EQ(problem.message_en, c.refusal) << c.name;
    }
  }
}

// Crystal A cubic with (0 0 1) at the centre, B bcc by Kurdjumov–Sachs, variant 1 drawn.
class SecondCrystalMarks : public testing::Test {
 protected:
  // The direction and crystal B must both be set before compute(), or view.projection.second would
  // not hold B's marks. A default SecondCrystalChoice with on set supplies B's cell and
  // relationship. The ASSERTs end the test if relating or drawing the crystals fails.
  void SetUp() override {
    view.inputs.direction = {0, 0, 1};
    SecondCrystalChoice choice;
    choice.on = true;
    const CrystalSymmetry a{kCubic, nullptr}, b{choice.cell, nullptr};
    const auto related = relate_crystals(a, b, choice);
    ASSERT_TRUE(std::holds_alternative<RelatedCrystals>(related));
    const auto drawn =
        second_crystal_drawn(std::get<RelatedCrystals>(related), b.cell, choice, Language::en);
    ASSERT_TRUE((std::holds_alternative<std::shared_ptr<const SecondCrystal>>(drawn)));
    view.inputs.second = std::get<std::shared_ptr<const SecondCrystal>>(drawn);
    view.compute();
  }

  // mark_position and second_mark_position return map coordinates, while second_mark_at searches
  // in canvas coordinates, so A's pole is passed through the display placement for the current map
  // diameter first.
  MapPoint canvas_point(const MapPoint& p) const {
    const Placement display = display_placement(view.inputs.map_diameter);
    return {座標変換x(display, p.x), 座標変換y(display, p.y)};
  }

  ComputedView view;
  const IndexedVector a111{DirectionKind::plane, {1, 1, 1}};
  // B's (0 1 1) plane in variant 1, which the tests expect to lie parallel to A's (1 1 1).
  const SecondMark b011{{DirectionKind::plane, {0, 1, 1}}, 1};
};

TEST_F(SecondCrystalMarks, TheParallelPoleOfBIsFoundWhereAsPoleIs) {
  const auto at = mark_position(view.projection.tables, ShownKind::planes, a111);
  ASSERT_TRUE(at);
  const MapPoint c = canvas_point(*at);
  // The last argument is the search radius: 10 around A's pole finds B's mark less than 0.01 away,
  // while radius 1 at an offset of (37, 41) finds nothing.
  const auto hit = second_mark_at(view.projection.second, ShownKind::planes,
                                  view.inputs.map_diameter, c.x, c.y, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->mark.mark.index, b011.mark.index);
  EXPECT_EQ(hit->mark.variant, 1);
  EXPECT_LT(hit->distance, 0.01);
  // Nothing of B beside it, and B's mark lies where its table says.
  EXPECT_FALSE(second_mark_at(view.projection.second, ShownKind::planes, view.inputs.map_diameter,
                              c.x + 37, c.y + 41, 1));
  const auto b_at = second_mark_position(view.projection.second, ShownKind::planes, b011);
  ASSERT_TRUE(b_at);
  EXPECT_NEAR(b_at->x, at->x, 1e-4);
  EXPECT_NEAR(b_at->y, at->y, 1e-4);
  // B's planes have no position among the shown axes, and variant 2 is not drawn, so both lookups
  // come back empty.
  EXPECT_FALSE(second_mark_position(view.projection.second, ShownKind::axes, b011));
  EXPECT_FALSE(second_mark_position(view.projection.second, ShownKind::planes, {b011.mark, 2}));
}

TEST_F(SecondCrystalMarks, BsVectorsAreThoseItsTableHolds) {
  for (const SecondEntry& e : view.projection.second.poles) {
    const SecondMark mark{{DirectionKind::plane, {e.entry.i, e.entry.j, e.entry.k}}, e.variant};
    // Each pole's vector is rebuilt from the frame and crystal B, and must match the stored table
    // to 1e-12. Variant 3 is not drawn, so it has no vector.
    const auto v = second_view_vector(view.projection.frame, *view.inputs.second, mark);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->approx(e.entry.v, 1e-12));
  }
  EXPECT_FALSE(second_view_vector(view.projection.frame, *view.inputs.second, {b011.mark, 3}));
}

TEST_F(SecondCrystalMarks, ASelectionTellsTheCrystalsApart) {
  MarkSelection selection;
  selection.add(a111);
  selection.add(b011.mark, 1);
  ASSERT_EQ(selection.marks().size(), 2u);
  // The second argument of holds is the crystal: 0 for A, a variant number for B, so A's mark does
  // not count as held for variant 1.
  EXPECT_TRUE(selection.holds(a111, 0));
  EXPECT_FALSE(selection.holds(a111, 1));
  EXPECT_TRUE(selection.has_second());
  // The same indices in crystal A are another mark.
  MarkSelection same_indices;
  same_indices.add(b011.mark, 1);
  same_indices.add(b011.mark, 0);
  EXPECT_EQ(same_indices.marks().size(), 2u);
  // Adding a mark that is already held removes it, so the count drops from 2 to 1.
  same_indices.add(b011.mark, 0);
  EXPECT_EQ(same_indices.marks().size(), 1u);
}

TEST_F(SecondCrystalMarks, ParallelMarksOfTheTwoCrystalsAreRingedWithoutACircle) {
  const auto drawn_for = [this](const SecondMark& other) {
    MarkSelection selection;
    selection.add(a111);
    selection.add(other.mark, other.variant);
    DisplayList canvas(kCanvasWidth, kCanvasHeight);
    // Only the selection is drawn into a fresh list, so every item on the canvas comes from it.
    draw_selection(selection, view.projection, ShownKind::planes, view.inputs.map_diameter, canvas,
                   view.inputs.second.get());
    return canvas.items();
  };
  const auto rings = [](const std::vector<DisplayItem>& items) {
    return std::count_if(items.begin(), items.end(),
                         [](const DisplayItem& i) { return i.kind == DisplayItem::Kind::circle; });
  };
  const auto parallel = drawn_for(b011);
  // A parallel pair gives exactly two rings and nothing else. A pair that is not parallel also
  // adds the chain of its great circle, which is over 100 items.
  EXPECT_EQ(rings(parallel), 2);
  EXPECT_EQ(parallel.size(), 2u);
  const auto apart = drawn_for({{DirectionKind::plane, {0, 0, 1}}, 1});
  EXPECT_EQ(rings(apart), 2);
  EXPECT_GT(apart.size(), 100u);  // and the great circle's chain
}

TEST_F(SecondCrystalMarks, ThePrintedPageDrawsBAndNamesItUnderTheHeader) {
  // Both pages are the same size and take the same inputs, so B's table is the only difference
  // between them.
  DisplayList without(11906, 16838), with(11906, 16838);
  print_projection(view.inputs, view.projection.tables, view.net, PrinterSettings{}, without, {},
                   Language::en);
  print_projection(view.inputs, view.projection.tables, view.net, PrinterSettings{}, with, {},
                   Language::en, &view.projection.second);
  const auto of_role = [](const DisplayList& page, Role role) {
    return std::count_if(page.items().begin(), page.items().end(),
                         [role](const DisplayItem& i) { return i.role == role; });
  };
  EXPECT_EQ(of_role(without, Role::second), 0);
  // More than four items per B pole must be drawn in the second role, and the note under the
  // header must name the relationship and the variant out of 24.
  EXPECT_GT(of_role(with, Role::second),
            4 * static_cast<long>(view.projection.second.poles.size()));
  const bool named =
      std::any_of(with.items().begin(), with.items().end(), [](const DisplayItem& i) {
        return i.role == Role::note && i.text.find("KS, variant 1/24") != std::string::npos;
      });
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace kyrenite
