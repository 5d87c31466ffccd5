#pragma once

#include <vector>

#include "geometry/holder_tilt.h"
#include "model/vec.h"

namespace kyrenite {

// Sample-frame directions, as the picture at the readings `now` shows them, that the holder brings
// to the centre at the readings `to`: R(now) R(to)ᵀ Z.
Vec3 direction_centred_at(const HolderSettings& holder, const HolderTilt& now,
                          const HolderTilt& to);

// The outline of what the holder can bring to the centre within its limits: the readings walked
// round the rectangle of the limits, `steps` a side, closed.
std::vector<Vec3> holder_reach_outline(const HolderSettings& holder, const HolderTilt& now,
                                       int steps);

// Through the centre: the directions reached by β alone (α held at its reading) and by α alone,
// each from its lower limit to its upper one.
std::vector<Vec3> constant_alpha_line(const HolderSettings& holder, const HolderTilt& now,
                                      int steps);
std::vector<Vec3> constant_beta_line(const HolderSettings& holder, const HolderTilt& now,
                                     int steps);

}  // namespace kyrenite
