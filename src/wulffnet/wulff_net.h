#pragma once

#include "model/net_style.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// Draws the net of the style on the target: on the canvas in the display line styles, on the
// printer in the printer widths. Circles of a radius above limit_r twips become chains of lines.
void draw_wulff_net(const NetStyle& style, double limit_r, const Target& target);

}  // namespace kyrenite
