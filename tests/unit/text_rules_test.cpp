/*
 * Table-driven checks of three number–text conversions. text_to_number reads the number at the
 * start of a string and gives 0 when none can be read. number_to_text writes the shortest plain
 * form. print_number writes a sign or a blank, drops the leading zero and adds a trailing blank.
 */
#include "model/text_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kyrenite {
namespace {

struct TextCase {
  const char* text;
  double value;
};

TEST(TextToNumber, ReadsTheNumberAtTheStart) {
  // Expected here: blanks, tabs and newlines are skipped, a leading carriage return stops reading,
  // D works as an exponent marker, a bare e is ignored, and out-of-range, hex, inf and nan text
  // give 0.
  const TextCase cases[] = {
      {"1\r\n", 1},         {"  -2.5e1xyz", -25},  {"abc", 0},       {".5", 0.5},
      {"-1", -1},           {"\t\n 7", 7},         {"", 0},          {"-", 0},
      {".", 0},             {"+3", 3},             {"1e", 1},        {"2E+2", 200},
      {"1.5D1", 15},        {"12abc", 12},         {"1e999", 0},     {"1e-999", 0},
      {"0x10", 0},          {"inf", 0},            {"nan", 0},       {"\r\n5", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumberToText, WritesShortestPlainForm) {
  // Negative zero prints as 0, 1/3 keeps fifteen digits, and very large or small values use an E
  // form whose exponent is signed and two digits long.
  const TextCase cases[] = {
      {"0.5", 0.5}, {"-1", -1}, {"20", 20}, {"-0.09", -0.09}, {"0", 0}, {"0", -0.0},
      {"19.5", 19.5}, {"0.333333333333333", 1.0 / 3}, {"1E+20", 1e20}, {"1.5E-07", 1.5e-7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
  }
}

TEST(NumberToText, ReadsBackTheSameValueWithinFifteenDigits) {
  for (double v : {0.5, -1.0, 123.25, -0.09, 4.98, 1e-7, 6.02e23}) {
    EXPECT_DOUBLE_EQ(text_to_number(number_to_text(v)), v);
  }
}

TEST(PrintNumber, HasSignBlankNoLeadingZeroAndTrailingBlank) {
  const TextCase cases[] = {
      {" 1 ", 1}, {"-1 ", -1}, {" .5 ", 0.5}, {"-.09 ", -0.09}, {" 0 ", 0}, {" 120 ", 120},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(print_number(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace kyrenite
