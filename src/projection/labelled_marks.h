#pragma once

#include <vector>

#include "model/inputs.h"
#include "model/surface.h"
#include "model/tables.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// An entry's label as one print statement: its three indices, followed in a hexagonal cell by
// the four-index form, "(h k t l)" for a pole and "[u v t w]" for an axis, which ends the line.
std::vector<PrintItem> plane_label(const TableEntry& e, bool hexagonal);
std::vector<PrintItem> axis_label(const TableEntry& e, bool hexagonal);
using LabelOf = std::vector<PrintItem> (*)(const TableEntry&, bool hexagonal);

// Marks every entry on the target and labels it. By default each label starts at its mark's
// centre, mark and label in table order, so that no index is ever left out even where labels
// crowd; with declutter the marks come first and each label takes a free place around its mark
// (label_placement.h) or is left out.
void draw_labelled_marks(const Target& target, const std::vector<TableEntry>& table,
                         const ProjectionInputs& inputs, LabelOf label_of);

}  // namespace kyrenite
