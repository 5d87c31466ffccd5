#pragma once

#include <optional>

#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// The projected point (prj_x, prj_y, prj_z) of a view-frame vector in the chosen projection, or
// nothing for a vector on the far side or too short.
std::optional<Vec3> project(ProjectionKind kind, const Vec3& rec);

// Where a vector stands on the map of the hemisphere drawn.
struct Placed {
  MapPoint p;
  bool lower = false;  // a far-side vector, seen through the upper pole
};

// Upper: the projection itself. Lower: the point reflection of the opposite vector's point, so the
// lower map is exactly the negation of the upper one. Both: the upper point, and for a vector the
// upper hemisphere rejects as far-side, its lower point.
std::optional<Placed> place(ProjectionKind kind, Hemisphere hemisphere, const Vec3& v);

// The unit view-frame direction on the near side that a map point shows, or nothing for a point
// no direction reaches (beyond 100·√2 in equal-area).
std::optional<Vec3> unproject(ProjectionKind kind, const MapPoint& p);

}  // namespace kyrenite
