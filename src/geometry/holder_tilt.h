#pragma once

#include <optional>

#include "model/vec.h"

namespace kyrenite {

// The double-tilt holder's readings, in degrees.
struct HolderTilt {
  double alpha_deg = 0, beta_deg = 0;
};

// How the holder sits in the microscope. The α axis lies in the picture plane at azimuth
// alpha_axis_deg from X towards Y; the β axis lies in the specimen plane perpendicular to it and
// is carried by α. A flipped sense (the holder inserted the other way round) negates that reading.
struct HolderSettings {
  double alpha_axis_deg = 0;
  double alpha_limit_deg = 40, beta_limit_deg = 30;
  bool alpha_flipped = false, beta_flipped = false;
};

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
