#pragma once

#include <optional>

#include "model/vec.h"

namespace kyrenite {

// Lambert's azimuthal equal-area projection of a view-frame vector, scaled so that the primitive
// keeps radius 100: a direction at angle θ from the centre lands at 100·√2·sin(θ/2). Answers the
// point in the same frame and with the same far-side and length rules as calc_projected_r_point.
std::optional<Vec3> calc_equal_area_point(const Vec3& rec);

}  // namespace kyrenite
