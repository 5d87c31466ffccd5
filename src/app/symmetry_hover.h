#pragma once

#include <QString>
#include <optional>

#include "app/core_for_qt.h"
#include "geometry/measurement.h"

namespace kyrenite {

// What the symmetry overlays add to the hover readout at (x, y) twips on the canvas, each on a
// line of its own: the axis or mirror within `reach` twips (with the symmetry drawn), and for a
// pole the multiplicity of its form (with the symmetry or a family drawn). Empty otherwise.
QString symmetry_hover_text(const ProjectionInputs& drawn, const std::optional<IndexedVector>& mark,
                            double x_twips, double y_twips, double reach_twips);

}  // namespace kyrenite
