#pragma once

#include <string>

#include "geometry/projection_frame.h"

namespace kyrenite {

// The orientation the view frame shows, as `kyrenite orientation` prints it and the window copies
// it: Bunge Euler angles, the matrix
// g by rows, axis and angle, and the crystal directions along the sample axes, at full precision,
// with a last line naming the frames.
std::string orientation_text(const ViewFrame& frame);

// {"euler_deg": [φ1, Φ, φ2], "matrix": [[…], […], […]], "axis": [x, y, z], "angle_deg": ω,
//  "centre": {"axis": [u, v, w], "plane": [h, k, l]}, "right": {…}, "up": {…}}
std::string orientation_json(const ViewFrame& frame);

}  // namespace kyrenite
