#pragma once

#include <string>

#include "geometry/four_index.h"
#include "geometry/measurement.h"

namespace kyrenite {

// Two checked vectors on a checked cell; four_index when they were typed that way, so the answer
// is written that way too.
struct AngleQuestion {
  Cell cell;
  IndexedVector first, second;
  bool four_index = false;
};

// The angle at full precision on the first line; then the common zone or plane, or
// "none (parallel)"; no second line for a plane with a direction.
std::string angle_text(const AngleQuestion& question, const Measurement& measurement);

// {"angle_deg": A, "zone": [...]} or "plane" for two directions, null when parallel.
std::string angle_json(const AngleQuestion& question, const Measurement& measurement);

}  // namespace kyrenite
