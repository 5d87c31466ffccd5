#pragma once

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/surface.h"
#include "model/tables.h"
#include "projection/table_fill.h"

namespace kyrenite {

// Fills tables.poles with the plane poles (h k l) and, when planes are shown, marks and labels
// each on the canvas.
Fill plot_plane_poles(const ProjectionInputs& inputs, const ViewFrame& frame, Surface& canvas,
                      Tables& tables);

// Fills tables.axes with the zone axes [u v w] and lists the zones to trace; when axes are
// shown, marks and labels each on the canvas.
Fill plot_zone_axes(const ProjectionInputs& inputs, const ViewFrame& frame, Surface& canvas,
                    Tables& tables);

}  // namespace kyrenite
