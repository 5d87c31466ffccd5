/*
 * Tests step_net_style, which moves one NetStyle setting by one step when a stepper's position
 * changes and returns that setting as text. The table cases check three kinds of limit. The thin
 * interval and thin width are kept below their thick partners. Colours stay within 0–15 and line
 * types within 0–6. Other tests check that the position is stored in the memory the caller passes,
 * that a jump of any size moves the setting by one step, that steppers outside 4–11 throw, and the
 * names in both languages.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "wulffnet/style_stepper.h"

namespace kyrenite {
namespace {

// Maps stepper numbers 4–11 to the NetStyle field each one moves, as the cases below assume. Any
// other number falls to thin_style.
int& setting(NetStyle& s, int stepper) {
  switch (stepper) {
    case 4:
      return s.thick_interval;
    case 5:
      return s.thin_interval;
    case 6:
      return s.thick_color;
    case 7:
      return s.thin_color;
    case 8:
      return s.thick_width;
    case 9:
      return s.thin_width;
    case 10:
      return s.thick_style;
    default:
      return s.thin_style;
  }
}

struct StepCase {
  const char* name;
  int stepper;
  int direction;  // +1: the upper arrow, -1: the lower one
  // These are written before start, so a case that steps one of these four fields has it
  // overwritten with start.
  int thin_interval, thick_interval, thin_width, thick_width;
  int start;  // the stepped setting before the step (after the four above)
  int expected;
  const char* text;
};

// Trace of the first case: thin interval 9 is raised to 10, which would equal thick 10. It is
// pushed back to 9, and the returned text is "9".
const StepCase kSteps[] = {
    {"thin interval pushed back below thick", 5, +1, 9, 10, 1, 3, 9, 9, "9"},
    {"thick interval pushed back above thin", 4, -1, 9, 10, 1, 3, 10, 10, "10"},
    {"thick interval raised", 4, +1, 2, 10, 1, 3, 10, 11, "11"},
    {"thick interval has no upper bound", 4, +1, 2, 89, 1, 3, 89, 90, "90"},
    {"thin interval lowered", 5, -1, 2, 10, 1, 3, 2, 1, "1"},
    {"thin interval stays at 1", 5, -1, 1, 10, 1, 3, 1, 1, "1"},
    {"thin width stays at 1", 9, -1, 2, 10, 1, 3, 1, 1, "1"},
    {"thin width pushed back below thick", 9, +1, 2, 10, 2, 3, 2, 2, "2"},
    {"thick width pushed back above thin", 8, -1, 2, 10, 1, 2, 2, 2, "2"},
    {"thick width raised", 8, +1, 2, 10, 1, 3, 3, 4, "4"},
    {"thick colour stays at 15", 6, +1, 2, 10, 1, 3, 15, 15, "明るい白"},
    {"thick colour stays at 0", 6, -1, 2, 10, 1, 3, 0, 0, "黒"},
    {"thin colour stays at 15", 7, +1, 2, 10, 1, 3, 15, 15, "明るい白"},
    {"thin colour stays at 0", 7, -1, 2, 10, 1, 3, 0, 0, "黒"},
    {"thin colour raised", 7, +1, 2, 10, 1, 3, 0, 1, "青"},
    {"thick colour lowered", 6, -1, 2, 10, 1, 3, 13, 12, "明るい赤"},
    {"thick type stays at 6", 10, +1, 2, 10, 1, 3, 6, 6, "塗りつぶし"},
    {"thick type stays at 0", 10, -1, 2, 10, 1, 3, 0, 0, "実線"},
    {"thin type stays at 6", 11, +1, 2, 10, 1, 3, 6, 6, "塗りつぶし"},
    {"thin type stays at 0", 11, -1, 2, 10, 1, 3, 0, 0, "実線"},
    {"thin type raised", 11, +1, 2, 10, 1, 3, 4, 5, "透明"},
};

class StyleStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(StyleStep, StepsOnceAndKeepsRelationsAndBounds) {
  const StepCase c = GetParam();
  NetStyle s;
  s.thin_interval = c.thin_interval;
  s.thick_interval = c.thick_interval;
  s.thin_width = c.thin_width;
  s.thick_width = c.thick_width;
  setting(s, c.stepper) = c.start;
  // Against a remembered position of 0, a position of ±7 gives a change whose sign is the
  // direction. Its size of 7 is larger than one step.
  const int position = 7 * c.direction;
  int last_position = 0;
  EXPECT_EQ(step_net_style(s, c.stepper, position, last_position), c.text);
  EXPECT_EQ(setting(s, c.stepper), c.expected);
}

// Test parameter names may hold only letters, digits and underscores, so spaces become
// underscores.
std::string case_name(const ::testing::TestParamInfo<StepCase>& param_info) {
  std::string name = param_info.param.name;
  for (char& ch : name) {
    if (ch == ' ') ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rule, StyleStep, ::testing::ValuesIn(kSteps), case_name);

TEST(StyleStepper, StoresThePositionInTheMemoryItIsGiven) {
  NetStyle s;
  int memories[8] = {};
  // Each stepper gets its own memory slot and a distinct position. Finding stepper*10 in every
  // slot shows the position goes to the memory passed.
  for (int stepper = 4; stepper <= 11; ++stepper) {
    step_net_style(s, stepper, stepper * 10, memories[stepper - 4]);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(memories[i], (i + 4) * 10);
}

TEST(StyleStepper, DragOverManyPositionsStepsOncePerChange) {
  NetStyle s;
  int last = 0;
  step_net_style(s, 6, 500, last);
  EXPECT_EQ(s.thick_color, 1);
  step_net_style(s, 6, 499, last);
  EXPECT_EQ(s.thick_color, 0);
  // Moving from 499 to -1000 is one step down, and colour 0 is already the floor, so the colour
  // stays at 0.
  step_net_style(s, 6, -1000, last);
  EXPECT_EQ(s.thick_color, 0);
  step_net_style(s, 6, 1000, last);
  step_net_style(s, 6, 1000, last);  // a change event to the same position moves nothing
  EXPECT_EQ(s.thick_color, 1);
  EXPECT_EQ(last, 1000);
}

TEST(StyleStepper, UnknownStepperIsRefused) {
  NetStyle s;
  int last = 0;
  // 3 and 12 are the values just outside the accepted range 4–11.
  EXPECT_THROW(step_net_style(s, 3, 1, last), std::out_of_range);
  EXPECT_THROW(step_net_style(s, 12, 1, last), std::out_of_range);
}

TEST(StyleNames, ColoursAndLineTypesAsTheBoxesShowThem) {
  const char* const colours[] = {
      "黒",       "青",      "緑",       "シアン",   "赤",           "マゼンタ", "黄",
      "白",       "灰色",    "明るい青", "明るい緑", "明るいシアン", "明るい赤", "明るいマゼンタ",
      "明るい黄", "明るい白"};
  for (int n = 0; n < 16; ++n) EXPECT_STREQ(colour_name(n), colours[n]) << n;
  const char* const types[] = {"実線",     "鎖線", "点線",      "一点鎖線",
                               "二点鎖線", "透明", "塗りつぶし"};
  for (int n = 0; n < 7; ++n) EXPECT_STREQ(line_type_name(n), types[n]) << n;
  // Indices outside the name tables give an empty string rather than throwing.
  EXPECT_STREQ(colour_name(16), "");
  EXPECT_STREQ(line_type_name(-1), "");
  EXPECT_STREQ(colour_name(9, Language::en), "light blue");
  EXPECT_STREQ(line_type_name(3, Language::en), "dash-dot");
  EXPECT_STREQ(colour_name(16, Language::en), "");
}

// A stepper's box says its setting in the language asked for; the setting is the same.
TEST(NetStyleText, NamesInEitherLanguage) {
  NetStyle style;
  int memory = 0;
  // The default thick colour steps up by one to 1. Its name comes back in the language requested.
  EXPECT_EQ(step_net_style(style, 6, 1, memory, Language::en), "blue");
  EXPECT_EQ(net_style_text(style, 6, Language::ja), "青");
  // Stepper 4 reads thick_interval, and the default NetStyle holds 10.
  EXPECT_EQ(net_style_text(style, 4, Language::en), "10");
  EXPECT_EQ(net_style_text(style, 11, Language::en), "solid");
}

}  // namespace
}  // namespace kyrenite
