#pragma once

#include "geometry/holder_tilt.h"
#include "model/inputs.h"
#include "model/surface.h"

namespace kyrenite {

// Over the picture, in the holder's own colour: the outline of what the holder can bring to the
// centre within its limits, and the lines through the centre along which only β or only α turns.
// Parts on the far side are drawn dashed where both hemispheres are shown and left out otherwise.
// The canvas pen is left as it was found.
void draw_holder_reach(const HolderSettings& holder, const HolderTilt& now,
                       const ProjectionInputs& inputs, Surface& canvas);

}  // namespace kyrenite
