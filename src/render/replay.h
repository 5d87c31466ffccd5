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

// The items from `first` up to (not including) `last` only.
void replay_items(const DisplayList& list, QPainter& painter, double pixels_per_twip,
                  std::size_t first, std::size_t last, const RoleChange& role_change = {},
                  const ItemFilter& drawn = {});

}  // namespace kyrenite
