#pragma once

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/tables.h"
#include "projection/table_fill.h"

namespace kyrenite {

// Fills tables.poles with the plane poles (h k l) on the hemisphere drawn.
Fill fill_plane_poles(const ProjectionInputs& inputs, const ViewFrame& frame, Tables& tables);

// Fills tables.axes with the zone axes [u v w] on the hemisphere drawn and lists the zones to
// trace.
Fill fill_zone_axes(const ProjectionInputs& inputs, const ViewFrame& frame, Tables& tables);

}  // namespace kyrenite
