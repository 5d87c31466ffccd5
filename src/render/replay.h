#pragma once

#include <QPainter>
#include <functional>

#include "model/display_list.h"

namespace kyrenite {

// Paints a display list with the painter; `pixels_per_twip` maps twips to the painter's device
// pixels (logical DPI x device-pixel ratio / 1440), so the picture is sharp at any resolution.
void replay(const DisplayList& list, QPainter& painter, double pixels_per_twip);

// Told of the role of the items that follow, before the first item and wherever the role
// changes, with the painter as the replay left it.
using RoleChange = std::function<void(QPainter&, Role)>;

// Whether an item is drawn; a replay given none draws them all.
using ItemFilter = std::function<bool(const DisplayItem&)>;

// What a replay of some items may do besides drawing them as they are.
struct ReplayChoices {
  RoleChange role_change = {};
  ItemFilter drawn = {};
  // Circles are shown at least this radius, in device pixels: on screen a mark never vanishes.
  double smallest_radius = 0;
};

// The items from `first` up to (not including) `last` only.
void replay_items(const DisplayList& list, QPainter& painter, double pixels_per_twip,
                  std::size_t first, std::size_t last, const ReplayChoices& choices = {});

}  // namespace kyrenite
