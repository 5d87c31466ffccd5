#pragma once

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

}  // namespace kyrenite
