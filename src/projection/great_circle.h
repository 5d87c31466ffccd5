#pragma once

#include <vector>

#include "model/vec.h"

namespace kyrenite {

// The visible half of the great circle whose pole is the view-frame vector `pole`, as segments + 1
// map points from the primitive round to the primitive; the whole primitive when the pole is the
// projection axis; nothing for a zero pole. Steps are fractions of the program's own pi, as every
// drawing uses.
std::vector<MapPoint> great_circle_points(const Vec3& pole, int segments);

}  // namespace kyrenite
