#pragma once

#include <gemmi/math.hpp>

namespace kyrenite {

using Vec3 = gemmi::Vec3;
using Mat33 = gemmi::Mat33;

// A point on the map: the primitive circle has radius 100, x to the right, y upwards.
struct MapPoint {
  double x = 0, y = 0;
};

}  // namespace kyrenite
