#pragma once

#include <string>

#include "model/state.h"

namespace kyrenite {

const char* colour_name(int palette_number);  // "黒" ... "明るい白"
const char* line_type_name(int draw_style);   // "実線" ... "塗りつぶし"

// The change of net stepper VScroll4 .. VScroll11 to `position`: steps its setting by one in the
// direction of the move, keeps the relations and bounds, stores the position and returns the text
// for the setting's box.
std::string step_net_style(State& s, int stepper, int position);

}  // namespace kyrenite
