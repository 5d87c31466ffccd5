#pragma once

#include <string>
#include <vector>

#include "geometry/holder_tilt.h"
#include "geometry/reachable_axes.h"

namespace kyrenite {

// The readings at full precision, whether the holder reaches them, and which sign of the target
// comes to the centre.
std::string tilt_text(const TiltSolution& solution, const HolderSettings& holder);

// {"alpha_deg": A, "beta_deg": B, "reachable": true|false}
std::string tilt_json(const TiltSolution& solution);

// u,v,w,alpha,beta: one row a zone axis, in the order given.
std::string reachable_csv(const std::vector<ReachableAxis>& axes);

}  // namespace kyrenite
