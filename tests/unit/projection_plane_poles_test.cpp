/*
 * Checks how fill_plane_poles enumerates index triples into the pole table and how draw_marks
 * marks and labels them. plot() fills the table from the fixture's inputs and view, sets the
 * canvas font to the label size and marks the poles with the display placement. It returns whether
 * the fill completed or hit the table limit. Separate tests pin down rounded_search_range, which
 * turns the range input into the whole-number bound of the index loops, and the 5000-entry cap
 * with its single window message. visible_triples repeats the start-up enumeration so the test can
 * check which entries a full table keeps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "projection/index_enumeration.h"
#include "projection/plot_coordinates.h"
#include "projection/poles_and_axes.h"
#include "projection_fixture.h"
#include "scene/layers.h"
#include "scene/pipeline.h"
#include "support/report_surface.h"

namespace kyrenite {
namespace {

class PlanePoles : public ProjectionTest {
 protected:
  // Fills the pole table, then marks it in the label size as the canvas does with planes shown.
  Fill plot() {
    const Fill fill = fill_plane_poles(inputs, view, tables);
    // Labels take the canvas font size in force when they are drawn, so it is set before
    // draw_marks.
    canvas.FontSize = inputs.label_size;
    draw_marks({canvas, display_placement(inputs.map_diameter)}, tables, inputs);
    return fill;
  }
  int pole_count() const { return static_cast<int>(tables.poles.size()); }
};

TEST_F(PlanePoles, StartUpValuesStoreTheFiftySevenVisibleReducedPoles) {
  // Default inputs fill the table without reaching its limit.
  EXPECT_EQ(plot(), Fill::complete);

  // 57 is the number of reduced triples with h >= 0 and h^2 + k^2 + l^2 <= 9.
  EXPECT_EQ(pole_count(), 57);
  int on_primitive = 0;
  for (const TableEntry& e : tables.poles) {
    const int h = e.i, k = e.j, l = e.k;
    EXPECT_GE(h, 0);
    EXPECT_LE(h * h + k * k + l * l, 9);
    EXPECT_EQ(std::gcd(std::gcd(h, k), l), 1);
    // The pole vector of (h k l) is stored as (-h, -k, l).
    EXPECT_EQ(e.v.x, -h);
    EXPECT_EQ(e.v.y, -k);
    EXPECT_EQ(e.v.z, l);
    // Triples with h = 0 are perpendicular to the projection direction and land on the primitive
    // at radius 100. Counting (0 ±1 0), (0 0 ±1), (0 ±1 ±1), (0 ±1 ±2) and (0 ±2 ±1) gives 16.
    if (h == 0) {
      ++on_primitive;
      EXPECT_NEAR(std::hypot(e.p.x, e.p.y), 100, 1e-9);
    }
  }
  EXPECT_EQ(on_primitive, 16);

  const int centre = pole_slot(1, 0, 0);
  ASSERT_GE(centre, 0);
  EXPECT_NEAR(tables.poles[centre].p.x, 0, 1e-12);
  EXPECT_NEAR(tables.poles[centre].p.y, 0, 1e-12);
  // (1 -1 0) is 45 degrees from the centre, so it lies at 100 tan 22.5° = 100 / (1 + sqrt 2),
  // about 41.42, straight up.
  const int p = pole_slot(1, -1, 0);
  EXPECT_NEAR(tables.poles[p].p.x, 0, 1e-9);
  EXPECT_NEAR(tables.poles[p].p.y, 100 / (1 + std::sqrt(2.0)), 1e-9);
}

TEST_F(PlanePoles, EachPoleIsMarkedAndLabelledFromItsCentre) {
  inputs.label_size = 12;
  plot();

  EXPECT_EQ(marks(canvas).size(), 57u);
  const auto& all = canvas.items();
  // Each pole gives exactly two items: a circle, then a text that starts at the circle's centre.
  ASSERT_EQ(all.size(), 2 * 57u);
  for (std::size_t i = 0; i < all.size(); i += 2) {
    ASSERT_EQ(all[i].kind, Kind::circle);
    ASSERT_EQ(all[i + 1].kind, Kind::text);
    EXPECT_EQ(all[i + 1].font.size, 12);
    EXPECT_EQ(all[i + 1].x1, all[i].x1);
    EXPECT_EQ(all[i + 1].y1, all[i].y1);
  }
  const int p = pole_slot(1, -1, 0);
  const std::size_t mark = 2 * static_cast<std::size_t>(p);
  // At map diameter 20 the mark of (1 -1 0) sits at x 4500 and y 4050 - 40 * 41.42.
  EXPECT_DOUBLE_EQ(all[mark].x1, 4500);
  EXPECT_NEAR(all[mark].y1, 4050 - 40 * 100 / (1 + std::sqrt(2.0)), 1e-9);
  // One text for the label, its numbers where the print layout puts them.
  const DisplayItem& label = all[mark + 1];
  EXPECT_EQ(label.text, " 1 -1  0 ");
  // Each index is its own piece, offset by the measured widths of the fields before it; for
  // example, the third starts after " 1 " and "-1 ".
  ASSERT_EQ(label.pieces.size(), 3u);
  EXPECT_EQ(label.pieces[0].dx, 0);
  EXPECT_DOUBLE_EQ(label.pieces[1].dx, canvas.TextWidth(" 1 "));
  EXPECT_DOUBLE_EQ(label.pieces[2].dx, canvas.TextWidth(" 1 ") + canvas.TextWidth("-1 "));
  EXPECT_DOUBLE_EQ(label.w, canvas.TextWidth(" 1 -1  0 "));
  // plot_point answers the canvas position of the mark it drew.
  DisplayList other(kCanvasWidth, kCanvasHeight);
  // plot_point is called on a separate list so the canvas under test stays unchanged; the point it
  // returns must equal the device position of the last pole's mark.
  const MapPoint last = plot_point(other, inputs.map_diameter, tables.poles.back().p);
  EXPECT_EQ(last.x, all[all.size() - 2].x1);
  EXPECT_EQ(last.y, all[all.size() - 2].y1);
}

TEST_F(PlanePoles, HexagonalLabelAddsTheFourIndexFormAndEndsTheLine) {
  inputs.cell.gamma = 120;  // with alpha and beta at 90: hexagonal
  plot();

  const std::size_t mark = 2 * static_cast<std::size_t>(pole_slot(1, 0, -1));
  ASSERT_EQ(canvas.items()[mark].kind, Kind::circle);
  // Hexagonal labels add the four-index form in parentheses, which makes nine pieces for (1 0 -1).
  EXPECT_EQ(canvas.items()[mark + 1].text, " 1  0 -1 ( 1  0 -1 -1 )");
  EXPECT_EQ(canvas.items()[mark + 1].pieces.size(), 9u);
  // After a hexagonal label the cursor goes back to x 0 on a line below the last label.
  EXPECT_EQ(canvas.CurrentX, 0);
  EXPECT_GT(canvas.CurrentY, canvas.items().back().y1);
}

TEST_F(PlanePoles, WithAxesShownTheTableIsTheSameButNoPoleIsMarked) {
  plot();
  // Pole x positions from the planes view, compared below with a fill made with axes shown.
  std::vector<double> px;
  for (const TableEntry& e : tables.poles) px.push_back(e.p.x);

  ProjectionInputs other = inputs;
  other.shown = ShownKind::axes;
  DisplayList other_canvas(kCanvasWidth, kCanvasHeight);
  Tables other_tables;
  // Both tables are filled for the axes view, so draw_marks has axes to mark.
  fill_plane_poles(other, view, other_tables);
  fill_zone_axes(other, view, other_tables);
  draw_marks({other_canvas, display_placement(other.map_diameter)}, other_tables, other);

  ASSERT_EQ(other_tables.poles.size(), 57u);
  std::vector<double> other_px;
  for (const TableEntry& e : other_tables.poles) other_px.push_back(e.p.x);
  EXPECT_EQ(other_px, px);
  // Only axes are marked, one per table entry, and no item carries the pole role.
  EXPECT_EQ(marks(other_canvas).size(), other_tables.axes.size());
  for (const DisplayItem& item : other_canvas.items()) EXPECT_NE(item.role, Role::pole);
}

TEST_F(PlanePoles, SymmetricDisplayOfTheUnitCubeKeepsTheSamePoles) {
  // Collects h for each entry in table order, to compare the tables before and after switching to
  // the symmetric display.
  const auto h_of = [this] {
    std::vector<int> h;
    for (const TableEntry& e : tables.poles) h.push_back(e.i);
    return h;
  };
  plot();
  const std::vector<int> h = h_of();
  inputs.symmetric = true;
  plot();
  EXPECT_EQ(pole_count(), 57);
  EXPECT_EQ(h_of(), h);
}

TEST_F(PlanePoles, SymmetricDisplayCutsAtTheSearchDiameter) {
  inputs.symmetric = true;
  inputs.diameter = 1.5;  // |g| <= 1.5: (1 0 0), (1 ±1 0), (1 0 ±1) and eight with h = 0
  plot();
  for (const TableEntry& e : tables.poles) EXPECT_LE(e.i * e.i + e.j * e.j + e.k * e.k, 2.25);
  EXPECT_EQ(pole_count(), 13);
}

struct RangeCase {
  double range;
  int S;
};

// rounded_search_range rounds halves to the even neighbour (2.5 to 2, 3.5 to 4, -1.5 to -2). It
// gives 0 for NaN and keeps huge or infinite inputs within ±100.
TEST(SearchRange, RoundsHalvesToEvenAndStaysSafeFarOut) {
  const RangeCase cases[] = {
      {2.5, 2},  {3.5, 4},   {0.5, 0},
      {-0.5, 0}, {-1.5, -2}, {20, 20},
      {2.4, 2},  {2.6, 3},   {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(rounded_search_range(c.range), c.S) << c.range;
  EXPECT_LE(rounded_search_range(1e300), 100);
  EXPECT_GE(rounded_search_range(-1e300), -100);
  EXPECT_LE(rounded_search_range(std::numeric_limits<double>::infinity()), 100);
}

TEST_F(PlanePoles, RoundedRangeDecidesTheIndicesAndTheUnroundedOneTheCutOff) {
  const struct {
    double range;
    double same_as;
  } cases[] = {{2.5, 2}, {3.5, 4}, {2.6, 3}};
  for (const auto& c : cases) {
    // Each fractional range must store as many poles as the whole number it rounds to; for
    // example, 2.6 stores as many as 3.
    inputs.range = c.same_as;
    plot();
    const int expected = pole_count();
    inputs.range = c.range;
    plot();
    EXPECT_EQ(pole_count(), expected) << c.range;
  }
  inputs.range = 1.4;  // S = 1: the five visible poles of the form (1 0 0)
  plot();
  EXPECT_EQ(pole_count(), 5);
}

TEST_F(PlanePoles, ZeroAndNegativeRangesStoreAndDrawNothing) {
  for (double skr :
       {0.0, 0.4, -0.4, -0.6, -3.0, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
    // Seven stale entries and a cleared canvas show that a range rounding to zero or below empties
    // the table and draws nothing, while the fill still reports complete.
    inputs.range = skr;
    tables.poles.assign(7, TableEntry{});
    canvas.Cls();
    EXPECT_EQ(plot(), Fill::complete) << skr;
    EXPECT_EQ(pole_count(), 0) << skr;
    EXPECT_TRUE(canvas.items().empty()) << skr;
  }
}

// The visible reduced triples of the start-up view (h >= 0) in loop order.
std::vector<std::array<int, 3>> visible_triples(int S) {
  std::vector<std::array<int, 3>> found;
  // Loops h, then k, then l, each from -S to S, skipping triples beyond S^2 and triples with a
  // common factor, so entry j here is the j-th triple the fill should store.
  for (int h = -S; h <= S; ++h) {
    for (int k = -S; k <= S; ++k) {
      for (int l = -S; l <= S; ++l) {
        if (h * h + k * k + l * l > S * S || std::gcd(std::gcd(h, k), l) != 1) continue;
        if (h >= 0) found.push_back({h, k, l});
      }
    }
  }
  return found;
}

TEST_F(PlanePoles, FullTableStopsAtFiveThousandWithOneMessageOnTheWindow) {
  inputs.range = 20;
  // Range 20 gives S = 20 and more than 5000 visible triples, so the fill stops full.
  ASSERT_EQ(plot(), Fill::full);
  RecomputeReport report;
  report.pole_table_full = true;
  // The report is built by hand with only the pole flag set.
  print_report(report, window);

  EXPECT_EQ(pole_count(), 5000);
  EXPECT_EQ(marks(canvas).size(), 5000u);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "err : data too many");
  // The message starts at the window's origin and leaves the cursor at the start of the next line.
  EXPECT_EQ(texts[0].x1, 0);
  EXPECT_EQ(texts[0].y1, 0);
  EXPECT_EQ(window.CurrentX, 0);
  EXPECT_EQ(window.CurrentY, window.TextHeight());

  const auto expected = visible_triples(20);
  ASSERT_GT(expected.size(), 5000u);
  // The sampled entries match the first 5000 triples in loop order, so a full table keeps the
  // earliest triples.
  for (int j : {0, 1234, 4999}) {
    EXPECT_EQ(tables.poles[j].i, expected[j][0]);
    EXPECT_EQ(tables.poles[j].j, expected[j][1]);
    EXPECT_EQ(tables.poles[j].k, expected[j][2]);
  }

  ASSERT_EQ(plot(), Fill::full);  // a second overflow prints on the next line
  print_report(report, window);
  ASSERT_EQ(items(window, Kind::text).size(), 2u);
  // The window is not cleared between reports, so the second message lands one text height lower.
  EXPECT_EQ(items(window, Kind::text)[1].y1, window.TextHeight());
}

}  // namespace
}  // namespace kyrenite
