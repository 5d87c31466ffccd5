#include <gtest/gtest.h>

#include "model/display_list.h"

namespace kyrenite {
namespace {

using Kind = DisplayItem::Kind;

// Every character is 100 twips wide and lines are 200 twips high, so positions are easy to read.
class FixedMetrics : public TextMetrics {
 public:
  double text_width(const std::string& utf8, const Font&) const override {
    // Counts bytes, so a multi-byte UTF-8 character is as wide as its byte count times 100.
    return 100.0 * static_cast<double>(utf8.size());
  }
  double line_height(const Font&) const override { return 200; }
  double average_char_width(const Font&) const override { return 100; }
};

class SurfaceTest : public ::testing::Test {
 protected:
  FixedMetrics metrics;
  DisplayList list{9255, 8295, metrics};

  const DisplayItem& item(std::size_t i) const { return list.items().at(i); }
};

TEST_F(SurfaceTest, LabelAfterCircleStartsAtItsCentre) {
  list.Circle(4500, 4050, 10);
  // Each number has a sign place (a space when not negative) and a trailing space, three
  // characters here. The items therefore step by 300 twips from the circle's centre, and the
  // current x ends at 5400.
  list.Print({{1.0}, {0.0}, {-1.0}});
  ASSERT_EQ(list.items().size(), 4u);
  EXPECT_EQ(item(1).kind, Kind::text);
  EXPECT_EQ(item(1).text, " 1 ");
  EXPECT_DOUBLE_EQ(item(1).x1, 4500);
  EXPECT_DOUBLE_EQ(item(1).y1, 4050);
  EXPECT_EQ(item(2).text, " 0 ");
  EXPECT_DOUBLE_EQ(item(2).x1, 4800);
  EXPECT_EQ(item(3).text, "-1 ");
  EXPECT_DOUBLE_EQ(item(3).x1, 5100);
  // A statement ending in ';' keeps the line.
  EXPECT_DOUBLE_EQ(list.CurrentX, 5400);
  EXPECT_DOUBLE_EQ(list.CurrentY, 4050);
}

TEST_F(SurfaceTest, StatementWithoutSeparatorEndsTheLine) {
  list.CurrentX = 300;
  list.CurrentY = 100;
  list.Print({{"(", ';'}, {2.0, ';'}, {")", '\n'}});
  EXPECT_DOUBLE_EQ(list.CurrentX, 0);
  // Ending the line returns x to 0 and moves y down one 200-twip line, from 100 to 300.
  EXPECT_DOUBLE_EQ(list.CurrentY, 300);
}

TEST_F(SurfaceTest, TwoStatementsFirstEndingInSemicolonGiveOneLine) {
  list.Print({{"ab", ';'}});
  list.Print({{"cd", '\n'}});
  ASSERT_EQ(list.items().size(), 2u);
  // "cd" continues where "ab" ended, at 200 twips, on the same line.
  EXPECT_DOUBLE_EQ(item(1).x1, 200);
  EXPECT_DOUBLE_EQ(item(1).y1, item(0).y1);
  EXPECT_DOUBLE_EQ(list.CurrentY, 200);
}

TEST_F(SurfaceTest, CommaMovesToTheNextZoneOfFourteenCharacters) {
  // Zones are 14 average characters, 1400 twips wide. The first text is 12 bytes, 1200 twips, so
  // the next item starts at the second zone.
  list.Print({{"投影方位", ','}, {1.0, ','}, {0.0, ','}, {"x", '\n'}});
  ASSERT_EQ(list.items().size(), 4u);
  EXPECT_DOUBLE_EQ(item(1).x1, 1400);
  EXPECT_DOUBLE_EQ(item(2).x1, 2800);
  EXPECT_DOUBLE_EQ(item(3).x1, 4200);
}

TEST_F(SurfaceTest, TextLongerThanAZoneSkipsToTheFollowingZone) {
  list.Print({{std::string(15, 'a'), ','}, {"b", ';'}});
  // Fifteen characters run to 1500, past the first boundary at 1400, so "b" starts at the
  // following zone, 2800.
  EXPECT_DOUBLE_EQ(item(1).x1, 2800);
}

TEST_F(SurfaceTest, NumbersFollowThePrintLayout) {
  list.Print({{0.5}, {-0.09}, {120.0}});
  // A leading zero before the decimal point is dropped.
  EXPECT_EQ(item(0).text, " .5 ");
  EXPECT_EQ(item(1).text, "-.09 ");
  EXPECT_EQ(item(2).text, " 120 ");
}

TEST_F(SurfaceTest, ClsEmptiesTheListAndResetsTheCurrentPoint) {
  list.Line(0, 0, 100, 200);
  list.Circle(4500, 4050, 30);
  list.Cls();
  EXPECT_TRUE(list.items().empty());
  EXPECT_DOUBLE_EQ(list.CurrentX, 0);
  EXPECT_DOUBLE_EQ(list.CurrentY, 0);
}

TEST_F(SurfaceTest, ItemsKeepThePenAndFontTheyWereDrawnWith) {
  list.DrawWidth = 3;
  list.ForeColor = 12;
  list.DrawStyle = 2;
  list.Line(0, 0, 100, 200);
  list.FontSize = 7;
  list.Circle(10, 20, 30, 0.5, 1.5);
  EXPECT_EQ(item(0).kind, Kind::line);
  EXPECT_EQ(item(0).width, 3);
  EXPECT_EQ(item(0).color, 12);
  EXPECT_EQ(item(0).style, 2);
  EXPECT_EQ(item(1).kind, Kind::arc);
  EXPECT_DOUBLE_EQ(item(1).start, 0.5);
  EXPECT_DOUBLE_EQ(item(1).end, 1.5);
  EXPECT_DOUBLE_EQ(item(1).font.size, 7);
  EXPECT_DOUBLE_EQ(list.CurrentX, 10);
  EXPECT_DOUBLE_EQ(list.CurrentY, 20);
}

TEST_F(SurfaceTest, RevisionChangesWithEveryChangeOfTheDrawing) {
  std::uint64_t seen = list.revision();
  const auto changed = [&] {
    // Each drawing call must change the revision, while setting the current point or the colour
    // alone must not.
    const bool moved = list.revision() != seen;
    seen = list.revision();
    return moved;
  };
  list.Line(0, 0, 1, 1);
  EXPECT_TRUE(changed());
  list.Circle(1, 1, 1);
  EXPECT_TRUE(changed());
  list.Print({{"x", '\n'}});
  EXPECT_TRUE(changed());
  list.Cls();
  EXPECT_TRUE(changed());
  list.CurrentX = 100;
  list.ForeColor = 3;
  EXPECT_FALSE(changed());
}

}  // namespace
}  // namespace kyrenite
