#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crystal/crystal.h"
#include "crystal/plot_data_file.h"
#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "projection/plotted_data.h"

namespace kyrenite {

// The user's data drawn over the picture: the files in the order they were plotted, and the form
// {h k l} whose poles orientation rows are drawn as.
struct DataOverlay {
  std::vector<PlotData> files;
  std::optional<Vec3> pole_figure;

  bool empty() const { return files.empty(); }
};

// Why the overlay cannot be drawn on a crystal of this cell: four-index rows on a cell that is
// not hexagonal. (Orientations without a pole figure's form are simply not drawn.)
std::optional<CrystalMessage> overlay_problem(const DataOverlay& overlay, const Cell& cell);

// The named groups of all the files, each once, in the order they first appear.
std::vector<std::string> overlay_groups(const DataOverlay& overlay);

// Each file's points where the view shows them, file by file.
std::vector<std::vector<PlottedPoint>> place_overlay(const DataOverlay& overlay,
                                                     const ProjectionInputs& inputs,
                                                     const ViewFrame& frame);

}  // namespace kyrenite
