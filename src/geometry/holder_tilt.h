#pragma once

#include <optional>

#include "model/holder.h"
#include "model/vec.h"

namespace kyrenite {

// R_a(α) R_b(β) on the sample frame (X right, Y up, Z towards the viewer): active, right-handed.
// A sample direction s at α = β = 0 goes to R s.
Mat33 holder_rotation(const HolderSettings& holder, const HolderTilt& tilt);

// The orientation g' after the tilts: a crystal direction c drawn at gᵀ c is drawn at
// R gᵀ c = g'ᵀ c, so g' = g Rᵀ.
Mat33 tilted_orientation(const Mat33& g, const HolderSettings& holder, const HolderTilt& tilt);

struct TiltSolution {
  HolderTilt tilt;
  bool reachable = false;  // both readings within the limits
  bool opposite = false;   // the opposite direction is the one brought to the centre
};

// The larger of |α| and |β|.
double largest_tilt(const HolderTilt& tilt);

// The readings that bring the sample direction s, or its opposite, to the centre: the one with the
// smaller largest tilt among those within the limits, else the one with the smaller largest tilt,
// marked unreachable. Nothing for a zero or non-finite s.
std::optional<TiltSolution> tilt_to_centre(const HolderSettings& holder, const Vec3& s);

}  // namespace kyrenite
