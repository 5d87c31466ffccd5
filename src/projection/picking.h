#pragma once

#include <optional>

#include "model/inputs.h"
#include "model/surface.h"
#include "model/tables.h"
#include "model/vec.h"

namespace kyrenite {

// How a click on the canvas picks: the listed zone axis nearest to it (方位指定Option), or the
// free direction through it (自由回転Option).
enum class PickMode { zone_axis, free };

// The map point a click at (x, y) twips picks, or nothing when there is none to pick: no zone
// listed, or a free click exactly on the centre.
std::optional<MapPoint> pick_point(PickMode mode, const Tables& tables, double map_diameter,
                                   double x, double y);

// Marks the pick on the canvas: a circle round the zone axis, or a dashed radius to the point.
void draw_pick(PickMode mode, Surface& canvas, double map_diameter, const MapPoint& picked);

// The view vector a picked point shows, so that the pick can follow the crystal as the view turns.
// A point no direction reaches stands for the rim in its direction.
Vec3 picked_view_vector(ProjectionKind kind, Hemisphere hemisphere, const MapPoint& picked);

// Where a picked view vector stands on the map now; one not drawn keeps its direction from the
// centre, on the rim.
MapPoint picked_map_point(ProjectionKind kind, Hemisphere hemisphere, const Vec3& v);

// "▲": the in-plane turn that brings the picked point to the top, or nothing when the point has
// no direction (the centre, or no pick yet).
std::optional<Turn> turn_to_picked(const Turn& current, const MapPoint& picked);

}  // namespace kyrenite
