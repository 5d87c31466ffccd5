#pragma once

#include <optional>

#include "model/vec.h"

namespace kyrenite {

// Projects a view-frame vector from the lower pole of the sphere of radius 100 onto the tangent
// plane at the upper one (the projection axis is the view frame's first axis). Answers the point
// of that plane (prj_x, prj_y, prj_z), or nothing for a vector on the far side or too short.
std::optional<Vec3> calc_projected_r_point(const Vec3& rec);

// Where a projected point lies on the map: prj_z to the right, prj_y upwards.
inline MapPoint map_point(const Vec3& prj) { return {prj.z, prj.y}; }

}  // namespace kyrenite
