#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crystal/plot_data_file.h"
#include "model/vec.h"

namespace kyrenite {

// A point added on the picture: a unit vector of the sample frame (X right, Y up, Z towards the
// viewer) and its label.
struct AddedPoint {
  Vec3 s;
  std::string label;
};

// The user's data a session keeps: the plotted files by path, the points added on the picture
// and the form {h k l} of the pole figure.
struct SessionData {
  std::vector<std::string> files;
  std::vector<AddedPoint> points;
  std::optional<Vec3> pole_figure;

  bool empty() const { return files.empty() && points.empty() && !pole_figure; }
};

// The added points as a data file of sample vectors, columns x,y,z,label, numbers written so
// that they read back exactly; `source` names it.
PlotData added_points_data(const std::vector<AddedPoint>& points, const std::string& source);

}  // namespace kyrenite
