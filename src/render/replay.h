#pragma once

#include <QPainter>

#include "model/display_list.h"

namespace kyrenite {

// Paints a display list with the painter; `pixels_per_twip` maps twips to the painter's device
// pixels (logical DPI x device-pixel ratio / 1440), so the picture is sharp at any resolution.
void replay(const DisplayList& list, QPainter& painter, double pixels_per_twip);

// The items from `first` up to (not including) `last` only.
void replay_items(const DisplayList& list, QPainter& painter, double pixels_per_twip,
                  std::size_t first, std::size_t last);

}  // namespace kyrenite
