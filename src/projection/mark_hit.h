#pragma once

#include <optional>
#include <vector>

#include "geometry/measurement.h"
#include "model/inputs.h"
#include "model/tables.h"

namespace kyrenite {

// The table whose entries are marked on the canvas: the poles when planes are shown, else the
// axes.
const std::vector<TableEntry>& marked_entries(const Tables& tables, ShownKind shown);

// What a mark stands for: a plane for a pole, a direction for an axis.
DirectionKind marked_kind(ShownKind shown);

// The drawn mark nearest to the canvas point (x, y) twips, no farther than reach twips; of two at
// the same distance the earlier entry. None when no mark lies that near.
std::optional<IndexedVector> mark_at(const Tables& tables, ShownKind shown, double map_diameter,
                                     double x, double y, double reach);

// Where the mark of v lies on the map, or none when the tables hold no mark of it.
std::optional<MapPoint> mark_position(const Tables& tables, ShownKind shown,
                                      const IndexedVector& v);

}  // namespace kyrenite
