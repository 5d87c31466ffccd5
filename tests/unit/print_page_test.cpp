#include "scene/print_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "model/tables.h"
#include "scene/pipeline.h"

namespace kyrenite {
namespace {

// A page that remembers how much had been drawn when the document was ended, and can fail there.
class Page : public DisplayList {
 public:
  Page() : DisplayList(kA4PrintableWidth, kA4PrintableHeight) {}
  void EndDoc() override {
    ended_after = items().size();
    if (fail) throw std::runtime_error("printer gone");
    DisplayList::EndDoc();
  }
  std::size_t ended_after = 0;
  bool fail = false;
};

struct Text {
  std::string text;
  double x, y;
  bool operator==(const Text&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Text& t) {
  return os << '"' << t.text << "\" at " << t.x << ", " << t.y;
}

std::vector<Text> texts(const std::vector<DisplayItem>& items, std::size_t from = 0,
                        std::size_t to = SIZE_MAX) {
  std::vector<Text> out;
  for (std::size_t i = from; i < items.size() && i < to; ++i) {
    const DisplayItem& item = items[i];
    if (item.kind != DisplayItem::Kind::text) continue;
    if (item.pieces.empty()) out.push_back({item.text, item.x1, item.y1});
    // A label is one item; its numbers are laid out within it.
    for (const TextPiece& p : item.pieces) {
      out.push_back({item.text.substr(p.begin, p.length), item.x1 + p.dx, item.y1});
    }
  }
  return out;
}

class PrintPageTest : public ::testing::Test {
 protected:
  void print() { print_projection(s, tables, net, settings, page); }

  // The items drawn after the six header lines.
  std::vector<DisplayItem> after_header() const {
    const auto& items = page.items();
    return {items.begin() + kHeaderTexts, items.end()};
  }

  // Header statements of 1, 1, 1, 6, 6 and 6 printed items.
  static constexpr int kHeaderTexts = 21;

  ProjectionInputs s;
  Tables tables;
  WulffNet net;
  PrinterSettings settings;
  Page page;
};

// With the approximate metrics a narrow character is half the point size wide, a wide one the full
// size (at 12 points: 120 and 240 twips), a line is 1.2 times the size high and a print zone 14
// narrow characters wide.
TEST_F(PrintPageTest, BeforeAnyComputationPrintsHeaderPrimitiveAndCentreMark) {
  print();
  const std::vector<Text> header = {
      {"  ", 0, 0},
      {" ", 0, 288},
      {"　　　　Kyrenite　Ver. 1.0", 0, 576},
      {"　　　　格子定数 a:", 0, 864},
      {" 1 ", 2280, 864},
      {" b:", 2640, 864},
      {" 1 ", 3000, 864},
      {" c", 3360, 864},
      {" 1 ", 3600, 864},
      {"　　　　軸間角 alpha:", 0, 1152},
      {" 90 ", 2520, 1152},
      {" beta:", 3000, 1152},
      {" 90 ", 3720, 1152},
      {" gamma:", 4200, 1152},
      {" 90 ", 5040, 1152},
      {"　　　　投影方位", 0, 1440},
      {" 1 ", 3360, 1440},
      {" 0 ", 5040, 1440},
      {" 0 ", 6720, 1440},
      {"   面方位投影", 7080, 1440},
      {"　　　　面方位表示", 8640, 1440},
  };
  EXPECT_EQ(texts(page.items()), header);
  for (const DisplayItem& item : page.items()) {
    if (item.kind != DisplayItem::Kind::text) continue;
    EXPECT_EQ(item.font.size, 12);
    EXPECT_EQ(item.font.name, "MS Mincho");
  }

  // The circle at its set place (5700, 7000) would reach up to 1380, into the header, which
  // ends at 6 x 288 = 1728: it moves down to a line below it.
  const auto rest = after_header();
  ASSERT_EQ(rest.size(), 2u);
  for (const DisplayItem& circle : rest) {
    EXPECT_EQ(circle.kind, DisplayItem::Kind::circle);
    EXPECT_DOUBLE_EQ(circle.x1, 5700);
    EXPECT_DOUBLE_EQ(circle.y1, 1728 + 288 + 5620);
  }
  EXPECT_DOUBLE_EQ(rest[0].r, 5620);
  EXPECT_DOUBLE_EQ(rest[1].r, 30);
  EXPECT_TRUE(page.ended());
}

// The English header says the same in the same places: lattice, angles, direction and options.
TEST_F(PrintPageTest, EnglishHeaderFollowsTheSameLines) {
  s.cell = {2, 3, 4, 90, 90, 120};
  s.direction_kind = DirectionKind::axis;
  s.shown = ShownKind::axes;
  print_projection(s, tables, net, settings, page, {}, Language::en);
  std::vector<std::string> lines(4);
  double last_y = -1;
  int line = -1;
  for (const Text& t : texts(page.items(), 0, kHeaderTexts)) {
    if (t.y != last_y) ++line, last_y = t.y;
    if (line >= 3) lines[line - 3] += t.text;
  }
  EXPECT_EQ(lines[0], "        Lattice constants a: 2  b: 3  c: 4 ");
  EXPECT_EQ(lines[1], "        Axial angles alpha: 90  beta: 90  gamma: 120 ");
  // The direction line would end at 13920, past the printable width: its last item goes on the
  // next line, at the indentation.
  EXPECT_EQ(lines[2], "        Projection direction 1  0  0    lattice direction");
  EXPECT_EQ(texts(page.items())[2].text, "        Kyrenite  Ver. 1.0");
  const Text shown = texts(page.items()).at(kHeaderTexts - 1);
  EXPECT_EQ(shown, (Text{"        zone axes shown", 8 * 120, 1440 + 288}));
  for (const DisplayItem& item : page.items()) {
    if (item.kind == DisplayItem::Kind::text) {
      EXPECT_LE(item.x1 + item.w, page.width());
    }
  }
}

// Wherever the map's centre is set, the primitive circle keeps a header line below the header and
// its notes; a centre already clear of them stays where it is.
TEST_F(PrintPageTest, CircleKeepsClearOfTheHeader) {
  struct Case {
    const char* name;
    double centre_y, map_diameter;
    std::vector<std::string> notes;
    double expected_y;
  };
  const double header_end = 6 * 288;
  const std::vector<Case> cases = {
      {"default", 7000, 20, {}, header_end + 288 + 5620},
      {"with a note", 7000, 20, {"Crystal: Si"}, header_end + 9 * 1.2 * 20 + 288 + 5620},
      {"lower", 9000, 20, {}, 9000},
      {"small map", 4000, 5, {}, 4000},
      {"small map, high", 2000, 5, {}, header_end + 288 + 1405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page.Cls();
    settings.centre_y = c.centre_y;
    s.map_diameter = c.map_diameter;
    print_projection(s, tables, net, settings, page, c.notes);
    const auto& items = page.items();
    double header_bottom = 0;
    const DisplayItem* primitive = nullptr;
    for (const DisplayItem& item : items) {
      if (item.kind == DisplayItem::Kind::text)
        header_bottom = std::max(header_bottom, item.y1 + item.h);
      if (item.role == Role::primitive && primitive == nullptr) primitive = &item;
    }
    ASSERT_NE(primitive, nullptr);
    EXPECT_DOUBLE_EQ(primitive->y1, c.expected_y);
    EXPECT_GE(primitive->y1 - primitive->r, header_bottom);
  }
}

// A direction left by a drag prints to six significant digits, within the printable width.
TEST_F(PrintPageTest, TurnedDirectionPrintsSixDigits) {
  s.direction = {3.79558101653679, 3.79558101653679, -0.826372036117};
  for (const Language language : {Language::ja, Language::en}) {
    page.Cls();
    print_projection(s, tables, net, settings, page, {}, language);
    std::vector<std::string> printed;
    for (const Text& t : texts(page.items())) printed.push_back(t.text);
    EXPECT_NE(std::find(printed.begin(), printed.end(), " 3.79558 "), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), "-.826372 "), printed.end());
    for (const DisplayItem& item : page.items()) {
      if (item.kind == DisplayItem::Kind::text) {
        EXPECT_LE(item.x1 + item.w, page.width());
      }
    }
  }
}

struct HeaderCase {
  const char* name;
  double ht, kt, lt;
  bool plane_direction, plane_display;
  std::vector<std::string> line6;
};

TEST_F(PrintPageTest, DirectionLineShowsIndicesAndOptions) {
  const std::vector<HeaderCase> cases = {
      {"rotated",
       1,
       0,
       0.09,
       true,
       true,
       {" 1 ", " 0 ", " .09 ", "   面方位投影", "　　　　面方位表示"}},
      {"axes",
       -1,
       2,
       -0.5,
       false,
       false,
       {"-1 ", " 2 ", "-.5 ", "   軸方位投影", "　　　　軸方位表示"}},
      {"mixed", 2, 1, 0, false, true, {" 2 ", " 1 ", " 0 ", "   軸方位投影", "　　　　面方位表示"}},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    page.Cls();
    s.direction = {c.ht, c.kt, c.lt};
    s.direction_kind = c.plane_direction ? DirectionKind::plane : DirectionKind::axis;
    s.shown = c.plane_display ? ShownKind::planes : ShownKind::axes;
    print();
    const auto line = texts(page.items(), 16, kHeaderTexts);
    std::vector<std::string> printed;
    for (const Text& t : line) printed.push_back(t.text);
    EXPECT_EQ(printed, c.line6);
    for (const Text& t : line) EXPECT_EQ(t.y, 1440);
  }
}

TEST_F(PrintPageTest, PoleMarksAndLabelsUseThePrinterScaleAndFontSize) {
  settings.font_size = 8;
  s.map_diameter = 20;
  settings.centre_y = 7000 + 1000;  // clear of the header, so where it is set
  tables.poles = {{1, 0, 0, {0, 0}, {}}, {1, -1, 2, {30, -40}, {}}};
  tables.axes = {{1, 1, 1, {50, 50}, {}}};
  print();
  const auto rest = after_header();
  ASSERT_EQ(rest.size(), 6u);  // the primitive, two marks with one label each, the centre
  EXPECT_EQ(rest[1].kind, DisplayItem::Kind::circle);
  EXPECT_DOUBLE_EQ(rest[1].r, 10);
  EXPECT_DOUBLE_EQ(rest[1].x1, 5700);
  EXPECT_DOUBLE_EQ(rest[1].y1, 8000);
  const double x2 = 5700 + 2.81 * 20 * 30;
  const double y2 = 8000 - 2.81 * 20 * -40;
  EXPECT_NEAR(x2, 7386, 1e-9);
  EXPECT_NEAR(y2, 10248, 1e-9);
  EXPECT_EQ(rest[3].x1, x2);
  EXPECT_EQ(rest[3].y1, y2);
  // Narrow characters are 80 twips wide at 8 points.
  const std::vector<Text> labels = {
      {" 1 ", 5700, 8000}, {" 0 ", 5940, 8000},   {" 0 ", 6180, 8000},
      {" 1 ", x2, y2},     {"-1 ", x2 + 240, y2}, {" 2 ", x2 + 240 + 240, y2},
  };
  EXPECT_EQ(texts(rest), labels);
  for (const DisplayItem& item : rest) {
    if (item.kind == DisplayItem::Kind::text) {
      EXPECT_EQ(item.font.size, 8);
    }
  }
  EXPECT_DOUBLE_EQ(rest[5].r, 30);
}

TEST_F(PrintPageTest, HexagonalLabelsCarryTheFourIndicesToo) {
  s.cell.gamma = 120;  // with alpha and beta at 90: hexagonal
  tables.poles = {{1, 0, 0, {0, 0}, {}}};
  tables.axes = {{1, 0, 0, {0, 0}, {}}};
  const std::vector<std::string> plane = {" 1 ", " 0 ", " 0 ", "(", " 1 ",
                                          " 0 ", "-1 ", " 0 ", ")"};
  const std::vector<std::string> axis = {" 1 ", " 0 ", " 0 ", "[", " 2 ", "-1 ", "-1 ", " 0 ", "]"};
  for (bool planes : {true, false}) {
    page.Cls();
    s.shown = planes ? ShownKind::planes : ShownKind::axes;
    print();
    std::vector<std::string> printed;
    for (const Text& t : texts(after_header())) printed.push_back(t.text);
    EXPECT_EQ(printed, planes ? plane : axis);
  }
}

TEST_F(PrintPageTest, ZoneTracesAndNetGoToThePrinterBeforeTheDocumentEnds) {
  tables.axes = {{0, 1, 0, {100, 0}, {}}};
  tables.zones = {0};
  net.on = true;
  settings.centre_y = 8000;
  print();
  const auto rest = after_header();
  ASSERT_GE(rest.size(), 4u);
  const DisplayItem& trace = rest[2];
  EXPECT_EQ(trace.kind, DisplayItem::Kind::line);
  EXPECT_DOUBLE_EQ(trace.x1, 5700);
  EXPECT_DOUBLE_EQ(trace.y1, 2380);
  EXPECT_DOUBLE_EQ(trace.x2, 5700);
  EXPECT_DOUBLE_EQ(trace.y2, 13620);
  const DisplayItem& net_primitive = page.items()[page.ended_after - 1];
  EXPECT_EQ(net_primitive.kind, DisplayItem::Kind::circle);
  EXPECT_DOUBLE_EQ(net_primitive.r, 5620);
  EXPECT_EQ(net_primitive.width, 3);
  EXPECT_EQ(page.ended_after, page.items().size());
  EXPECT_GT(page.items().size(), 1000u);
}

// Cones and Kikuchi bands are part of the picture, so the page carries them as the canvas does.
TEST_F(PrintPageTest, ConesAndKikuchiBandsArePrintedToo) {
  s.overlays.cones.push_back({{1, 1, 1}, DirectionKind::plane, 30});
  s.overlays.kikuchi = {true, 200};
  tables = recompute(s).tables;
  print();
  int cone = 0;
  int kikuchi = 0;
  const double radius = kPrinterScale * s.map_diameter * kPrimitiveRadius;
  const DisplayItem* primitive = nullptr;
  for (const DisplayItem& item : page.items()) {
    if (item.kind == DisplayItem::Kind::circle && item.r == radius) primitive = &item;
  }
  ASSERT_NE(primitive, nullptr);
  for (const DisplayItem& item : page.items()) {
    cone += item.role == Role::cone;
    kikuchi += item.role == Role::kikuchi;
    if (item.role == Role::cone && item.kind == DisplayItem::Kind::line) {
      // Within the printed circle, not on the canvas's scale.
      EXPECT_LE(std::hypot(item.x1 - primitive->x1, item.y1 - primitive->y1), radius + 1);
    }
  }
  EXPECT_GT(cone, 0);
  EXPECT_GT(kikuchi, 0);
}

TEST_F(PrintPageTest, NoNetWhileItIsSwitchedOff) {
  net.on = false;
  print();
  EXPECT_EQ(after_header().size(), 2u);
}

TEST_F(PrintPageTest, FailingPrinterPassesItsErrorOn) {
  net.on = true;
  page.fail = true;
  EXPECT_THROW(print(), std::runtime_error);
  EXPECT_EQ(page.ended_after, page.items().size());
}

}  // namespace
}  // namespace kyrenite

namespace kyrenite {
namespace {

// Any projection or hemisphere but the equal-angle upper one is named on a seventh line, at the
// header's indentation, in 9 points.
TEST_F(PrintPageTest, OtherConventionsAreStatedUnderTheHeader) {
  s.projection = ProjectionKind::equal_area;
  s.hemisphere = Hemisphere::lower;
  print();
  const auto& items = page.items();
  ASSERT_GT(items.size(), static_cast<std::size_t>(kHeaderTexts));
  const DisplayItem& line = items[kHeaderTexts];
  EXPECT_EQ(line.kind, DisplayItem::Kind::text);
  EXPECT_EQ(line.text, "等積投影 (ランベルト正積方位図法)、下半球、中心 (1 0 0)");
  EXPECT_EQ(line.x1, 4 * 240);  // four wide spaces at 12 points
  EXPECT_EQ(line.y1, 1440 + 288);
  EXPECT_EQ(line.font.size, 9);
}

// A note (the crystal) takes the line under the header, or the one under the conventions line,
// in the same size and indentation; the header lines above it stay as they are.
TEST_F(PrintPageTest, NotesFollowTheHeaderAndTheConventionsLine) {
  const std::string note = "Crystal: silicon (Si), space group F d -3 m (227)";
  for (const bool other_conventions : {false, true}) {
    SCOPED_TRACE(other_conventions ? "equal-area" : "equal-angle");
    s.projection = other_conventions ? ProjectionKind::equal_area : ProjectionKind::stereographic;
    page.Cls();
    print_projection(s, tables, net, settings, page, {note});
    const auto& items = page.items();
    const std::size_t at = kHeaderTexts + (other_conventions ? 1 : 0);
    ASSERT_GT(items.size(), at);
    EXPECT_EQ(items[2].text, "　　　　Kyrenite　Ver. 1.0");
    const DisplayItem& line = items[at];
    EXPECT_EQ(line.text, note);
    EXPECT_EQ(line.x1, 4 * 240);
    EXPECT_EQ(line.y1, 1440 + 288 + (other_conventions ? 9 * 1.2 * 20 : 0));
    EXPECT_EQ(line.font.size, 9);
    EXPECT_EQ(items[at + 1].kind, DisplayItem::Kind::circle);  // the primitive circle
  }
}

}  // namespace
}  // namespace kyrenite
