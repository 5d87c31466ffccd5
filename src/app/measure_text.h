#pragma once

#include <string>
#include <vector>

#include "geometry/measurement.h"
#include "geometry/metric_cell.h"
#include "scene/mark_selection.h"

namespace kyrenite {

// "(h k l)" or "[u v w]", followed on a hexagonal cell by its four-index form.
std::string mark_name(const IndexedVector& v, bool hexagonal);

// What hovering over a mark tells: its indices, its angle from the centre direction and its
// plane spacing (a plane) or length (a direction) in the cell's length unit.
std::string mark_description(const MetricCell& cell, bool hexagonal, const IndexedVector& mark,
                             const LatticeVector& centre);

// The readout of the selection: the marks, their angle to 0.01 degrees and their common zone
// (common plane for two directions), or for a plane and a direction the angle between them.
// Empty for no selection.
std::string selection_readout(const MetricCell& cell, bool hexagonal,
                              const MarkSelection& selection);

// The readout of a selection holding a mark of the second crystal: each mark named by its crystal
// (crystal B's in its own indices, with its variant) and, for two, the angle between the vectors
// the picture shows, given in the same frame. Empty for no selection.
std::string crossed_readout(const MarkSelection& selection, bool hexagonal_a, bool hexagonal_b,
                            const std::vector<Vec3>& vectors);

}  // namespace kyrenite
