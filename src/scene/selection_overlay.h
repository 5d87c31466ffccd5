#pragma once

#include "model/inputs.h"
#include "model/surface.h"
#include "scene/mark_selection.h"
#include "scene/pipeline.h"

namespace kyrenite {

// The palette number the selection is drawn in.
inline constexpr int kHighlightColor = 12;

// A lattice vector in the view frame of a recompute, as its table entries hold them.
Vec3 view_vector(const ViewFrame& frame, const IndexedVector& v);

// Over a recomputed picture: rings round the selected marks it still shows and, with two
// selected, the visible half of the great circle through both, in the highlight colour. The
// canvas pen is left as it was found; nothing is drawn for an empty selection. Marks of a second
// crystal are found in its tables and seen through its orientations.
void draw_selection(const MarkSelection& selection, const Projection& projection, ShownKind shown,
                    double map_diameter, Surface& canvas, const SecondCrystal* second = nullptr);

}  // namespace kyrenite
