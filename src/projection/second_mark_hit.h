#pragma once

#include <optional>

#include "geometry/measurement.h"
#include "geometry/projection_frame.h"
#include "projection/second_crystal.h"

namespace kyrenite {

// A mark of crystal B: its own indices and the variant it belongs to (from 1).
struct SecondMark {
  IndexedVector mark;
  int variant = 1;
};

// The drawn mark of B nearest to the canvas point (x, y) twips, no farther than reach twips, with
// its distance; of two at the same distance the earlier entry.
struct SecondHit {
  SecondMark mark;
  double distance = 0;
};
std::optional<SecondHit> second_mark_at(const SecondTables& tables, ShownKind shown,
                                        double map_diameter, double x, double y, double reach);

// Where B's table marks that mark on the map, or none when it holds no mark of it.
std::optional<MapPoint> second_mark_position(const SecondTables& tables, ShownKind shown,
                                             const SecondMark& mark);

// The mark's vector in the view frame, as B's table entries hold them; none when that variant is
// not drawn.
std::optional<Vec3> second_view_vector(const ViewFrame& frame, const SecondCrystal& second,
                                       const SecondMark& mark);

}  // namespace kyrenite
