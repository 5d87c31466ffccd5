#include "projection/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/printer_settings.h"
#include "projection/labelled_marks.h"
#include "projection/mark_counts.h"
#include "scene/pipeline.h"
#include "scene/print_page.h"

namespace kyrenite {
namespace {

Box box_of(const DisplayItem& label) {
  return {label.x1, label.y1, label.x1 + label.w, label.y1 + label.h};
}

// Pairs of boxes that overlap: a sweep over the left edges.
int overlapping_pairs(std::vector<Box> boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) { return p.left < q.left; });
  int pairs = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left < boxes[i].right; ++j) {
      pairs += overlaps(boxes[i], boxes[j]) ? 1 : 0;
    }
  }
  return pairs;
}

struct CellCase {
  const char* name;
  Cell cell;
  Vec3 direction;
};

const CellCase kCells[] = {
    {"cubic", {1, 1, 1, 90, 90, 90}, {1, 0, 0}},
    {"hexagonal", {3.21, 3.21, 5.21, 90, 90, 120}, {1, 0, 1}},
    {"triclinic", {5, 6, 7, 70, 80, 100}, {1, 2, 3}},
};

struct Case {
  CellCase cell;
  int range;
  ShownKind shown;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.cell.name << " range " << c.range << (c.shown == ShownKind::planes ? " poles" : " axes");
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const CellCase& cell : kCells) {
    for (int range : {3, 5, 10, 20}) {
      for (ShownKind shown : {ShownKind::planes, ShownKind::axes})
        cases.push_back({cell, range, shown});
    }
  }
  return cases;
}

class Decluttered : public testing::TestWithParam<Case> {
 protected:
  ProjectionInputs inputs() const {
    ProjectionInputs s;
    s.cell = GetParam().cell.cell;
    s.direction = GetParam().cell.direction;
    s.range = GetParam().range;
    s.shown = GetParam().shown;
    s.declutter = true;
    return s;
  }

  // Checks a drawing's labels against its marks: the label of an entry may touch only its own,
  // unless it is one of the essential labels that are kept even over other marks.
  static void expect_readable(const DisplayList& list, const std::vector<TableEntry>& table,
                              const ProjectionInputs& s, const Placement& at) {
    const bool planes = s.shown == ShownKind::planes;
    const bool hexagonal = is_hexagonal(s.cell);
    std::map<std::string, const TableEntry*> owner;
    for (const TableEntry& e : table) {
      const auto items = planes ? plane_label(e, hexagonal) : axis_label(e, hexagonal);
      owner[list.LayOut(items).text] = &e;
    }
    std::vector<Box> labels, marks;
    for (const DisplayItem& item : list.items()) {
      if (item.kind == DisplayItem::Kind::circle && item.r == 10) {
        marks.push_back({item.x1 - 10, item.y1 - 10, item.x1 + 10, item.y1 + 10});
      }
    }
    int covering_other = 0, outside = 0;
    const Box canvas{0, 0, list.width(), list.height()};
    for (const DisplayItem& item : list.items()) {
      if (item.kind != DisplayItem::Kind::text || item.pieces.empty()) continue;
      labels.push_back(box_of(item));
      const auto found = owner.find(item.text);
      ASSERT_NE(found, owner.end()) << item.text;
      const TableEntry& e = *found->second;
      const double X = 座標変換x(at, e.p.x), Y = 座標変換y(at, e.p.y);
      const Box own{X - 10, Y - 10, X + 10, Y + 10};
      int hits = 0;
      for (const Box& m : marks) {
        const bool is_own = m.left == own.left && m.top == own.top;
        if (!is_own && overlaps(m, box_of(item))) ++hits;
      }
      covering_other += hits && !essential_label(e) ? 1 : 0;
      outside += inside(box_of(item), canvas) ? 0 : 1;
    }
    EXPECT_GT(labels.size(), 0u);
    EXPECT_EQ(overlapping_pairs(labels), 0);
    EXPECT_EQ(covering_other, 0);
    EXPECT_EQ(outside, 0);
  }
};

TEST_P(Decluttered, LabelsNeitherOverlapNorCoverOtherMarks) {
  const ProjectionInputs s = inputs();
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const Projection projection = calc_and_draw(s, WulffNet{}, PrinterSettings{}.limit_r, canvas);
  const auto& table =
      s.shown == ShownKind::planes ? projection.tables.poles : projection.tables.axes;
  expect_readable(canvas, table, s, display_placement(s.map_diameter));

  // The page lays its labels out again, at the printer's scale and font size.
  PrinterSettings printer;
  printer.centre_y = 8000;  // clear of the header, so the map stands where it is set
  DisplayList page(kA4PrintableWidth, kA4PrintableHeight);
  print_projection(s, projection.tables, WulffNet{}, printer, page);
  expect_readable(page, table, s, printer_placement(s.map_diameter, printer));
}

// Each placed label remembers the centre of the mark it belongs to, for a leader drawn on screen.
TEST_P(Decluttered, EveryLabelKnowsItsMark) {
  const ProjectionInputs s = inputs();
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  calc_and_draw(s, WulffNet{}, PrinterSettings{}.limit_r, canvas);
  std::set<std::pair<double, double>> marks;
  for (const DisplayItem& item : canvas.items()) {
    if (item.kind == DisplayItem::Kind::circle &&
        (item.role == Role::pole || item.role == Role::axis))
      marks.insert({item.x1, item.y1});
  }
  int labels = 0;
  for (const DisplayItem& item : canvas.items()) {
    if (item.role != Role::label || item.kind != DisplayItem::Kind::text) continue;
    ++labels;
    EXPECT_TRUE(item.anchored) << item.text;
    EXPECT_EQ(marks.count({item.anchor_x, item.anchor_y}), 1u) << item.text;
    // Beside its mark or a few lines off, never far.
    EXPECT_LT(std::hypot(item.x1 - item.anchor_x, item.y1 - item.anchor_y), item.w + 4 * item.h);
  }
  EXPECT_GT(labels, 0);
}

// The families {1 0 0}, {1 1 0} and {1 1 1} (indices no larger than 1) and the centre pole keep
// their labels at every density, over other marks if they must; hemmed in by one another (the long
// four-index labels of a hexagonal cell at range 10), one moves off its mark by whole lines.
TEST_P(Decluttered, EssentialLabelsAreNeverLeftOut) {
  const ProjectionInputs s = inputs();
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const Projection projection = calc_and_draw(s, WulffNet{}, PrinterSettings{}.limit_r, canvas);
  std::vector<std::string> texts;
  for (const DisplayItem& item : canvas.items()) {
    if (item.kind == DisplayItem::Kind::text) texts.push_back(item.text);
  }
  const bool planes = s.shown == ShownKind::planes;
  const auto& table = planes ? projection.tables.poles : projection.tables.axes;
  const bool hexagonal = is_hexagonal(s.cell);
  int essential = 0;
  for (const TableEntry& e : table) {
    if (!essential_label(e)) continue;
    ++essential;
    const std::string text =
        canvas.LayOut(planes ? plane_label(e, hexagonal) : axis_label(e, hexagonal)).text;
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  }
  // A table cut off at its cap may hold none.
  if (!projection.report.pole_table_full && !projection.report.axis_table_full) {
    EXPECT_GT(essential, 0);
  }
}

std::string case_name(const testing::TestParamInfo<Case>& param) {
  return std::string(param.param.cell.name) + "_range" + std::to_string(param.param.range) +
         (param.param.shown == ShownKind::planes ? "_poles" : "_axes");
}

INSTANTIATE_TEST_SUITE_P(Cells, Decluttered, testing::ValuesIn(all_cases()), case_name);

// At the start values every label fits: placement drops nothing there.
TEST(DeclutteredStartUp, KeepsAll57Labels) {
  for (ShownKind shown : {ShownKind::planes, ShownKind::axes}) {
    ProjectionInputs s;
    s.shown = shown;
    s.declutter = true;
    DisplayList canvas(kCanvasWidth, kCanvasHeight);
    calc_and_draw(s, WulffNet{}, PrinterSettings{}.limit_r, canvas);
    int labels = 0;
    for (const DisplayItem& item : canvas.items()) labels += item.kind == DisplayItem::Kind::text;
    EXPECT_EQ(labels, 57);
  }
}

TEST(LabelPriority, CentreFirstThenEssentialThenShorterVectorThenSmallerIndices) {
  const std::vector<TableEntry> table = {
      {2, 1, 0, {50, 0}, {2, 1, 0}}, {1, 1, 1, {30, 0}, {1, 1, 1}},   {2, 0, 0, {20, 0}, {0, 1, 0}},
      {1, 1, 0, {10, 0}, {1, 0, 0}}, {1, 1, 0, {0, 1e-9}, {3, 3, 3}},
  };
  // (2 0 0) is as short as (1 1 1) here, but indices up to 1 go first.
  const std::vector<std::size_t> expected = {4, 3, 1, 2, 0};
  EXPECT_EQ(label_priority(table), expected);
}

// Among equally long vectors the smaller squared indices go first, and entries alike in every
// key keep the table's order.
TEST(LabelPriority, TiesFallToTheSquaredIndicesThenToTheTableOrder) {
  const std::vector<TableEntry> table = {
      {2, 1, 0, {50, 0}, {1, 0, 0}}, {1, 0, 0, {40, 0}, {0, 1, 0}}, {2, 0, 0, {30, 0}, {0, 0, 1}},
      {0, 1, 0, {20, 0}, {1, 0, 0}}, {0, 0, 1, {10, 0}, {0, 1, 0}},
  };
  const std::vector<std::size_t> expected = {1, 3, 4, 2, 0};
  EXPECT_EQ(label_priority(table), expected);
}

TEST(PlaceLabels, ALabelMovesAroundItsMarkOrIsLeftOut) {
  const std::vector<LabelSpot> spots = {
      {100, 100, 10, 60, 20},    // takes the layout's own spot: down and right of its mark
      {130, 90, 10, 60, 20},     // that spot would overlap the first label: goes to the right
      {500, 500, 10, 2000, 20},  // wider than the canvas: left out
  };
  const auto placed = place_labels(spots, {0, 1, 2}, {0, 0, 1000, 1000});
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[0]->x, 100);
  EXPECT_EQ(placed[0]->y, 100);
  EXPECT_EQ(placed[1]->x, 140);
  EXPECT_EQ(placed[1]->y, 80);
  EXPECT_FALSE(placed[2]);
  // In the other order the second label keeps its own spot and the first must move.
  const auto swapped = place_labels(spots, {1, 0, 2}, {0, 0, 1000, 1000});
  ASSERT_TRUE(swapped[0] && swapped[1]);
  EXPECT_EQ(swapped[1]->x, 130);
  EXPECT_NE(swapped[0]->x, 100);
}

// A mark ringed by other marks: a plain label is left out, an essential one covers marks but
// still keeps clear of a label placed before it.
TEST(PlaceLabels, AnEssentialLabelCoversMarksRatherThanBeLeftOut) {
  std::vector<LabelSpot> ringed = {{500, 500, 10, 60, 20}};
  for (int dx = -100; dx <= 100; dx += 25) {
    for (int dy = -60; dy <= 60; dy += 25) {
      if (dx != 0 || dy != 0) ringed.push_back({500.0 + dx, 500.0 + dy, 10, 0, 0});
    }
  }
  const Box bounds{0, 0, 1000, 1000};
  EXPECT_FALSE(place_labels(ringed, {0}, bounds)[0]);
  ringed[0].essential = true;
  const auto placed = place_labels(ringed, {0}, bounds);
  ASSERT_TRUE(placed[0]);
  EXPECT_EQ(placed[0]->x, 500);
  EXPECT_EQ(placed[0]->y, 500);
  // With a label already on that spot, the essential one takes the next spot clear of it.
  ringed.push_back({520, 505, 0, 60, 20, true});
  const auto second = place_labels(ringed, {ringed.size() - 1, 0}, bounds);
  ASSERT_TRUE(second[0] && second.back());
  EXPECT_NE(second[0]->x, 500);
  const Box a{second[0]->x, second[0]->y, second[0]->x + 60, second[0]->y + 20};
  const Box b{second.back()->x, second.back()->y, second.back()->x + 60, second.back()->y + 20};
  EXPECT_FALSE(overlaps(a, b));
}

TEST(Overbar, NegativeIndicesLoseTheirSignAndGainABarOverTheDigits) {
  DisplayList list(1000, 1000);
  list.FontSize = 10;  // narrow characters 100 twips wide
  const LabelText plain = list.LayOut({1, -1, -12});
  const LabelText barred = list.LayOut({1, -1, -12}, true);
  EXPECT_EQ(plain.text, " 1 -1 -12 ");
  EXPECT_TRUE(plain.bars.empty());
  EXPECT_EQ(barred.text, " 1  1  12 ");
  ASSERT_EQ(barred.bars.size(), 2u);
  EXPECT_DOUBLE_EQ(barred.bars[0].from, 400);
  EXPECT_DOUBLE_EQ(barred.bars[0].to, 500);
  EXPECT_DOUBLE_EQ(barred.bars[1].from, 700);
  EXPECT_DOUBLE_EQ(barred.bars[1].to, 900);
  list.PrintLabel(barred);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].bars.size(), 2u);
  EXPECT_DOUBLE_EQ(list.items()[0].w, 1000);
}

}  // namespace
}  // namespace kyrenite

namespace kyrenite {
namespace {

// Only centres in cells wholly inside the box count, and the label's own mark never does.
TEST(MarkCounts, CountsCentresInsideABoxButNotItsOwn) {
  const std::vector<Box> marks = {{5, 5, 15, 15}, {45, 45, 55, 55}, {95, 5, 105, 15}};
  const MarkCounts counts({0, 0, 200, 200}, 10, marks);
  EXPECT_EQ(counts.inside({0, 0, 60, 60}, -1, -1), 2);
  EXPECT_EQ(counts.inside({0, 0, 60, 60}, 10, 10), 1);
  EXPECT_EQ(counts.inside({0, 0, 200, 200}, -1, -1), 3);
  EXPECT_EQ(counts.inside({12, 0, 40, 40}, -1, -1), 0);  // the centre's cell is cut by the box
  EXPECT_EQ(counts.inside({60, 60, 200, 200}, -1, -1), 0);
}

}  // namespace
}  // namespace kyrenite
