#pragma once

#include <vector>

#include "geometry/holder_tilt.h"
#include "geometry/lattice_basis.h"
#include "geometry/zone_law.h"
#include "model/vec.h"

namespace kyrenite {

// A zone axis the holder can bring to the centre, with the sign that comes there.
struct ReachableAxis {
  Indices uvw;
  HolderTilt tilt;
};

// The zone axes [u v w] with every index within ±range, reduced, one of each opposite pair, that
// the holder brings to the centre of the view of orientation g within its limits; nearest first
// (smaller largest tilt), ties by shorter indices, then by the indices.
std::vector<ReachableAxis> reachable_axes(const Basis& real, const Mat33& g,
                                          const HolderSettings& holder, int range);

}  // namespace kyrenite
