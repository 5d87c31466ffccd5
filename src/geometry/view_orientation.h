#pragma once

#include <optional>

#include "geometry/hand_turn.h"
#include "geometry/projection_frame.h"
#include "model/vec.h"

namespace kyrenite {

// The orientation g a view frame shows, on the program's own Cartesian crystal frame (x ∥ a,
// z ∥ c*): crystal coordinates = g · sample coordinates, the sample frame being the picture's
// (X right, Y up, Z towards the viewer, the centre of the upper hemisphere).
Mat33 view_orientation(const Rotation& rotation, const Turn& turn);
Mat33 view_orientation(const ViewFrame& frame);

// The sample coordinates (X right, Y up, Z towards the viewer) of a view-frame vector, and the
// view-frame vector of sample coordinates, which is what the map projects.
Vec3 view_to_sample(const Vec3& v);
Vec3 sample_to_view(const Vec3& s);

// The projection indices on `incident` and the in-plane turn whose frame shows g; nothing when
// the basis is degenerate.
std::optional<Orientation> view_for_orientation(const Basis& incident, const Mat33& g);

enum class SampleAxis { X, Y, Z };  // right, up, towards the viewer

// A crystal direction as a lattice direction [u v w] and as the normal of a plane (h k l), each
// in real numbers scaled so that the largest index is ±1.
struct CrystalIndices {
  Vec3 axis, plane;
};

// The crystal direction that lies along a sample axis in the view `frame` shows.
CrystalIndices indices_along(const ViewFrame& frame, SampleAxis along);

}  // namespace kyrenite
