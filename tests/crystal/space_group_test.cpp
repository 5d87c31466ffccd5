/*
 * Tests find_space_group, which turns a space-group text into a gemmi group. The text may be a
 * symbol with or without spaces or subscript underscores, or a number. Blank text gives a null
 * pointer. Any other text gives a CrystalProblem whose English and Japanese messages both quote
 * it. The tests also check that the rhombohedral setting follows the cell angles, and check the
 * label built from a found group.
 */
#include "crystal/space_group.h"

#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>
#include <string>

namespace kyrenite {
namespace {

// One accepted spelling, with the group number and extended symbol that gemmi reports for it.
struct Known {
  std::string text;
  int number;
  const char* symbol;  // gemmi's extended symbol
};

// Names each parameterised case by its input text in test output, so a failure shows which
// spelling was given.
void PrintTo(const Known& known, std::ostream* out) { *out << known.text; }

class KnownSpaceGroupTest : public testing::TestWithParam<Known> {};

// Uses ASSERT so that std::get on the pointer is never reached when a problem came back; the
// streamed message then shows why the lookup failed.
TEST_P(KnownSpaceGroupTest, IsFound) {
  const auto found = find_space_group(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<const gemmi::SpaceGroup*>(found))
      << std::get<CrystalProblem>(found).message_en;
  const gemmi::SpaceGroup* group = std::get<const gemmi::SpaceGroup*>(found);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->number, GetParam().number);
  EXPECT_EQ(group->xhm(), GetParam().symbol);
}

// The cases cover compact spellings, subscripts written with underscores ("P6_3/mmc" gives 194 "P
// 63/m m c"), surrounding spaces and plain numbers. "F d -3 m" must resolve to the ":1" origin
// choice.
INSTANTIATE_TEST_SUITE_P(
    SpaceGroup, KnownSpaceGroupTest,
    testing::Values(Known{"Fm-3m", 225, "F m -3 m"}, Known{"F d -3 m", 227, "F d -3 m:1"},
                    Known{"  Im-3m  ", 229, "I m -3 m"}, Known{"P6_3/mmc", 194, "P 63/m m c"},
                    Known{"P3_221", 154, "P 32 2 1"}, Known{"P2_1/c", 14, "P 1 21/c 1"},
                    Known{"P 1 21/n 1", 14, "P 1 21/n 1"}, Known{"194", 194, "P 63/m m c"},
                    Known{" 14 ", 14, "P 1 21/c 1"}, Known{"1", 1, "P 1"},
                    Known{"230", 230, "I a -3 d"}));

// The same symbol gives the ":H" setting with angles 90 and 120 and the ":R" setting with 46 and
// 46, so the cell angles choose the setting.
TEST(SpaceGroup, RhombohedralSettingFollowsTheCellAngles) {
  const auto hexagonal = find_space_group("R-3c", 90, 120);
  const auto rhombohedral = find_space_group("R-3c", 46, 46);
  EXPECT_EQ(std::get<const gemmi::SpaceGroup*>(hexagonal)->xhm(), "R -3 c:H");
  EXPECT_EQ(std::get<const gemmi::SpaceGroup*>(rhombohedral)->xhm(), "R -3 c:R");
}

// Blank or whitespace-only text is not an error: it is a null group, not a problem.
TEST(SpaceGroup, BlankMeansNone) {
  for (const char* blank : {"", "   ", "\t\n"}) {
    const auto found = find_space_group(blank);
    ASSERT_TRUE(std::holds_alternative<const gemmi::SpaceGroup*>(found)) << blank;
    EXPECT_EQ(std::get<const gemmi::SpaceGroup*>(found), nullptr) << blank;
  }
}

class UnknownSpaceGroupTest : public testing::TestWithParam<std::string> {};

// The text must appear inside single quotes in both languages' messages, so the user sees exactly
// what was refused.
TEST_P(UnknownSpaceGroupTest, IsAProblemQuotingTheText) {
  const auto found = find_space_group(GetParam());
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(found));
  const CrystalProblem& problem = std::get<CrystalProblem>(found);
  EXPECT_NE(problem.message_en.find("'" + GetParam() + "'"), std::string::npos)
      << problem.message_en;
  EXPECT_NE(problem.message_ja.find("'" + GetParam() + "'"), std::string::npos)
      << problem.message_ja;
}

// 0 is P 1 to gemmi, and a number past int would wrap round to a small one.
INSTANTIATE_TEST_SUITE_P(SpaceGroup, UnknownSpaceGroupTest,
                         testing::Values("Q 7/x", "P 7", "0", "231", "4294967297", "14.0", "14a",
                                         std::string("P 1\0 21/c", 9)));

// The label is the extended symbol followed by the number in parentheses; a null group gives an
// empty label.
TEST(SpaceGroup, LabelGivesSymbolAndNumber) {
  EXPECT_EQ(space_group_label(std::get<const gemmi::SpaceGroup*>(find_space_group("Fd-3m"))),
            "F d -3 m (227)");
  EXPECT_EQ(space_group_label(nullptr), "");
}

}  // namespace
}  // namespace kyrenite
