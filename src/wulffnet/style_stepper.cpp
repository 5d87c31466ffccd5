#include "wulffnet/style_stepper.h"

#include <array>
#include <climits>
#include <stdexcept>

namespace kyrenite {
namespace {

constexpr std::array<const char*, 16> kColourNames = {
    "黒",       "青",      "緑",       "シアン",   "赤",           "マゼンタ", "黄",
    "白",       "灰色",    "明るい青", "明るい緑", "明るいシアン", "明るい赤", "明るいマゼンタ",
    "明るい黄", "明るい白"};

constexpr std::array<const char*, 7> kLineTypeNames = {"実線",     "鎖線", "点線",      "一点鎖線",
                                                       "二点鎖線", "透明", "塗りつぶし"};

template <std::size_t N>
const char* name_of(const std::array<const char*, N>& names, int number) {
  return number >= 0 && number < static_cast<int>(N) ? names[static_cast<std::size_t>(number)] : "";
}

// One step up or down; saturates so that no run of steps can overflow the setting.
void step(int& setting, int direction) {
  if (direction > 0 && setting < INT_MAX) ++setting;
  if (direction < 0 && setting > INT_MIN) --setting;
}

// A thick setting that would meet the thin one is pushed back up; it stays at least 1.
std::string step_above(int& thick, int thin, int direction) {
  step(thick, direction);
  if (thin >= thick) step(thick, 1);
  if (thick <= 0) thick = 1;
  return std::to_string(thick);
}

// A thin setting that would meet the thick one is pushed back down; it stays at least 1.
std::string step_below(int& thin, int thick, int direction) {
  step(thin, direction);
  if (thin >= thick) step(thin, -1);
  if (thin <= 0) thin = 1;
  return std::to_string(thin);
}

template <std::size_t N>
std::string step_named(int& setting, int direction, const std::array<const char*, N>& names) {
  step(setting, direction);
  if (setting <= 0) setting = 0;
  if (setting >= static_cast<int>(N) - 1) setting = static_cast<int>(N) - 1;
  return names[static_cast<std::size_t>(setting)];
}

// Applies the direction to the stepper's setting and returns the text its box shows.
std::string apply_step(NetStyle& s, int stepper, int direction) {
  switch (stepper) {
    case 4:
      return step_above(s.thick_interval, s.thin_interval, direction);
    case 5:
      return step_below(s.thin_interval, s.thick_interval, direction);
    case 6:
      return step_named(s.thick_color, direction, kColourNames);
    case 7:
      return step_named(s.thin_color, direction, kColourNames);
    case 8:
      return step_above(s.thick_width, s.thin_width, direction);
    case 9:
      return step_below(s.thin_width, s.thick_width, direction);
    case 10:
      return step_named(s.thick_style, direction, kLineTypeNames);
    default:
      return step_named(s.thin_style, direction, kLineTypeNames);
  }
}

}  // namespace

const char* colour_name(int palette_number) { return name_of(kColourNames, palette_number); }

const char* line_type_name(int draw_style) { return name_of(kLineTypeNames, draw_style); }

std::string step_net_style(NetStyle& style, int stepper, int position, int& last_position) {
  if (stepper < 4 || stepper > 11) {
    throw std::out_of_range("no net style stepper VScroll" + std::to_string(stepper));
  }
  const int direction = position > last_position ? 1 : position < last_position ? -1 : 0;
  std::string text = apply_step(style, stepper, direction);
  last_position = position;
  return text;
}

}  // namespace kyrenite
