#pragma once

#include <string>
#include <vector>

#include "crystal/plot_data_file.h"
#include "projection/plotted_data.h"

namespace kyrenite {

// A data file's rows where the view shows them, as CSV: the file's own columns, then x,y (map
// units, x right, y up) and hemisphere (upper or lower), and for orientations h,k,l of the form's
// member drawn. One line a point, in row order; rows out of sight are left out.
std::string data_csv(const PlotData& data, const std::vector<PlottedPoint>& points);

}  // namespace kyrenite
