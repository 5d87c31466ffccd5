#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "crystal/plot_data_file.h"
#include "crystal/point_group.h"
#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// Where one data row shows on the map: a vector once, an orientation once for each pole of the
// pole figure's form.
struct PlottedPoint {
  std::size_t row = 0;  // in PlotData::rows
  // For an orientation, the member (h k l) of the form whose pole this is, on the hemisphere
  // drawn; otherwise (0 0 0).
  Vec3 member;
  MapPoint p;
  bool lower = false;  // seen on the lower hemisphere
};

// The view-frame vector of a sample-frame one (X right, Y up, Z towards the viewer).
Vec3 view_of_sample(const Vec3& s);

// The distinct members (h k l) W⁻¹ of the form {h k l} under the point group's operations, in
// the order the operations give them.
std::vector<Vec3> form_members(const Vec3& hkl, const PointGroup& group);

// The poles of the members (h k l) of a form for an orientation g (Bunge φ1 Φ φ2, degrees) in the
// sample frame, each unit and on the hemisphere drawn (upper unless only the lower is): a pole
// figure shows an axis, so a pole beyond is replaced by its opposite, and an axis met twice (from
// (h k l) and its opposite) is kept once; an axis on the primitive shows at both its ends. Each
// pole is paired with the member it stands for.
struct FormPole {
  Vec3 member;
  Vec3 s;
};
std::vector<FormPole> pole_figure_poles(const Vec3& euler_deg, const std::vector<Vec3>& members,
                                        const Basis& reciprocal, Hemisphere drawn);

// Every row's places on the hemisphere drawn, in row order; a row out of sight has none. Plane
// normals and directions turn with the crystal's view; sample vectors and pole figures stay in
// the picture's frame. `form` (the members of {h k l}) is needed by orientation rows only.
std::vector<PlottedPoint> plot_data_points(const PlotData& data, const ProjectionInputs& inputs,
                                           const ViewFrame& frame, const std::vector<Vec3>& form);

}  // namespace kyrenite
