#pragma once

#include <string>

#include "model/language.h"
#include "model/net_style.h"

namespace kyrenite {

// "黒" ... "明るい白" ("black" ... "white"); empty outside the palette.
const char* colour_name(int palette_number, Language language = Language::ja);
// "実線" ... "塗りつぶし" ("solid" ... "inside solid"); empty outside 0 ... 6.
const char* line_type_name(int draw_style, Language language = Language::ja);

// What the box of net stepper VScroll4 .. VScroll11 shows for the style's setting.
std::string net_style_text(const NetStyle& style, int stepper, Language language = Language::ja);

// The change of net stepper VScroll4 .. VScroll11 from `last_position` to `position`: steps its
// setting by one in the direction of the move, keeps the relations and bounds, stores the position
// in last_position and returns the text for the setting's box.
std::string step_net_style(NetStyle& style, int stepper, int position, int& last_position,
                           Language language = Language::ja);

}  // namespace kyrenite
