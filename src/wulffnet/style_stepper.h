#pragma once

#include <string>

#include "model/net_style.h"

namespace kyrenite {

const char* colour_name(int palette_number);  // "黒" ... "明るい白"
const char* line_type_name(int draw_style);   // "実線" ... "塗りつぶし"

// The change of net stepper VScroll4 .. VScroll11 from `last_position` to `position`: steps its
// setting by one in the direction of the move, keeps the relations and bounds, stores the position
// in last_position and returns the text for the setting's box.
std::string step_net_style(NetStyle& style, int stepper, int position, int& last_position);

}  // namespace kyrenite
