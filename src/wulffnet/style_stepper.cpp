/*
 * Turns moves of the eight net style steppers, VScroll4 to VScroll11, into one-step changes of the
 * matching NetStyle setting, and gives the text each stepper's box shows. A stepper number selects
 * its setting both in apply_step and in the settings array of net_style_text. Both use the same
 * order: thick and thin interval, then colour, then width, then style. Intervals and widths keep
 * thick above thin and stay at least 1; colours and line styles stay within their name tables.
 */
#include "wulffnet/style_stepper.h"

#include <array>
#include <climits>
#include <stdexcept>
#include <string>

namespace kyrenite {
namespace {

constexpr std::array<const char*, 16> kColourNames = {
    "黒",       "青",      "緑",       "シアン",   "赤",           "マゼンタ", "黄",
    "白",       "灰色",    "明るい青", "明るい緑", "明るいシアン", "明るい赤", "明るいマゼンタ",
    "明るい黄", "明るい白"};

constexpr std::array<const char*, 7> kLineTypeNames = {"実線",     "鎖線", "点線",      "一点鎖線",
                                                       "二点鎖線", "透明", "塗りつぶし"};

constexpr std::array<const char*, 16> kColourNamesEn = {
    "black",     "blue",          "green",        "cyan",        "red",         "magenta",
    "yellow",    "white",         "grey",         "light blue",  "light green", "light cyan",
    "light red", "light magenta", "light yellow", "bright white"};

constexpr std::array<const char*, 7> kLineTypeNamesEn = {
    "solid", "dash", "dot", "dash-dot", "dash-dot-dot", "invisible", "inside solid"};

template <std::size_t N>
const char* name_of(const std::array<const char*, N>& names, int number) {
  // Any number outside 0 .. N-1 gives an empty name rather than reading past the table.
  return number >= 0 && number < static_cast<int>(N) ? names[static_cast<std::size_t>(number)] : "";
}

// One step up or down; saturates so that no run of steps can overflow the setting.
void step(int& setting, int direction) {
  if (direction > 0 && setting < INT_MAX) ++setting;
  if (direction < 0 && setting > INT_MIN) --setting;
}

// A thick setting that would meet the thin one is pushed back up; it stays at least 1.
void step_above(int& thick, int thin, int direction) {
  step(thick, direction);
  // Example: thick 5 and thin 4 stepped down gives thick 4, which meets thin, so thick returns to
  // 5.
  if (thin >= thick) step(thick, 1);
  if (thick <= 0) thick = 1;
}

// A thin setting that would meet the thick one is pushed back down; it stays at least 1.
void step_below(int& thin, int thick, int direction) {
  step(thin, direction);
  // Example: thin 4 and thick 5 stepped up gives thin 5, which meets thick, so thin returns to 4.
  if (thin >= thick) step(thin, -1);
  if (thin <= 0) thin = 1;
}

void step_within(int& setting, int direction, int count) {
  step(setting, direction);
  if (setting <= 0) setting = 0;
  // With 16 colours the setting stays within 0 .. 15, so stepping 15 up leaves 15.
  if (setting >= count - 1) setting = count - 1;
}

constexpr int kColours = static_cast<int>(kColourNames.size());
constexpr int kLineTypes = static_cast<int>(kLineTypeNames.size());

void apply_step(NetStyle& s, int stepper, int direction) {
  switch (stepper) {
    case 4:
      return step_above(s.thick_interval, s.thin_interval, direction);
    case 5:
      return step_below(s.thin_interval, s.thick_interval, direction);
    case 6:
      return step_within(s.thick_color, direction, kColours);
    case 7:
      return step_within(s.thin_color, direction, kColours);
    case 8:
      return step_above(s.thick_width, s.thin_width, direction);
    case 9:
      return step_below(s.thin_width, s.thick_width, direction);
    case 10:
      return step_within(s.thick_style, direction, kLineTypes);
    // This is stepper 11, thin_style; check_stepper has already refused numbers outside 4 .. 11.
    default:
      return step_within(s.thin_style, direction, kLineTypes);
  }
}

void check_stepper(int stepper) {
  if (stepper < 4 || stepper > 11) {
    throw std::out_of_range("no net style stepper VScroll" + std::to_string(stepper));
  }
}

}  // namespace

const char* colour_name(int palette_number, Language language) {
  return name_of(in_language(language, kColourNames, kColourNamesEn), palette_number);
}

const char* line_type_name(int draw_style, Language language) {
  return name_of(in_language(language, kLineTypeNames, kLineTypeNamesEn), draw_style);
}

std::string net_style_text(const NetStyle& s, int stepper, Language language) {
  check_stepper(stepper);
  const int settings[] = {s.thick_interval, s.thin_interval, s.thick_color, s.thin_color,
                          s.thick_width,    s.thin_width,    s.thick_style, s.thin_style};
  // Steppers 4 .. 11 map to indices 0 .. 7, in the order apply_step uses.
  const int value = settings[stepper - 4];
  if (stepper == 6 || stepper == 7) return colour_name(value, language);
  if (stepper == 10 || stepper == 11) return line_type_name(value, language);
  return std::to_string(value);
}

std::string step_net_style(NetStyle& style, int stepper, int position, int& last_position,
                           Language language) {
  // The check runs before the style changes, so an unknown stepper throws with the style
  // untouched.
  check_stepper(stepper);
  // An unchanged position gives direction 0. step then leaves the value alone, though the relation
  // and bound checks still run.
  const int direction = position > last_position ? 1 : position < last_position ? -1 : 0;
  apply_step(style, stepper, direction);
  last_position = position;
  return net_style_text(style, stepper, language);
}

}  // namespace kyrenite
