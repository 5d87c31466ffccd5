#include "geometry/view_orientation.h"

#include <algorithm>
#include <cmath>

#include "geometry/direction_indices.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

// The view frame's rows are (away from the viewer, up, right): the map puts the third component
// to the right, the second up, and the centre at -1 along the first. This takes view coordinates
// to sample coordinates (X right, Y up, Z towards the viewer); it is a proper rotation.
const Mat33 kViewToSample(0, 0, 1,  //
                          0, 1, 0,  //
                          -1, 0, 0);

Vec3 largest_index_one(const Basis& basis, const Vec3& v) {
  const Vec3 c{coef_a(basis, v), coef_b(basis, v), coef_c(basis, v)};
  const double largest = std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)});
  return largest > 0 ? divided(c, largest) : c;
}

}  // namespace

Mat33 view_orientation(const Rotation& rotation, const Turn& turn) {
  return kViewToSample.multiply(view_matrix(rotation, turn)).transpose();
}

Mat33 view_orientation(const ViewFrame& frame) {
  return view_orientation(frame.rotation, frame.turn);
}

Vec3 view_to_sample(const Vec3& v) { return kViewToSample.multiply(v); }

Vec3 sample_to_view(const Vec3& s) { return kViewToSample.transpose().multiply(s); }

std::optional<Orientation> view_for_orientation(const Basis& incident, const Mat33& g) {
  return view_from_matrix(incident, kViewToSample.transpose().multiply(g.transpose()));
}

CrystalIndices indices_along(const ViewFrame& frame, SampleAxis along) {
  const Vec3 v = view_orientation(frame).column_copy(static_cast<int>(along));
  return {largest_index_one(frame.real, v), largest_index_one(frame.reciprocal, v)};
}

}  // namespace kyrenite
