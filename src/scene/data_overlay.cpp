/*
 * Prepares the user's data files for plotting. It checks them against the cell, collects their
 * group names and turns each file's rows into placed points for the current view. place_overlay
 * computes the members of the pole figure's form once and passes them to every file.
 */
#include "scene/data_overlay.h"

#include <unordered_set>

namespace kyrenite {

std::optional<CrystalMessage> overlay_problem(const DataOverlay& overlay, const Cell& cell) {
  for (const PlotData& file : overlay.files) {
    // The first file that has four-index rows on a cell that is not hexagonal gives the message;
    // later files are not checked.
    if (file.four_index && !is_hexagonal(cell)) {
      return CrystalMessage{
          file.source + ": 四指数は六方晶の格子（α = β = 90、γ = 120）でのみ使えます",
          file.source + ": four indices need a hexagonal cell (alpha = beta = 90, gamma = 120)"};
    }
  }
  return std::nullopt;
}

std::vector<std::string> overlay_groups(const DataOverlay& overlay) {
  std::vector<std::string> groups;
  std::unordered_set<std::string> seen;
  for (const PlotData& file : overlay.files) {
    for (const DataRow& row : file.rows) {
      // insert(...).second is true only the first time a name is seen, which keeps
      // first-appearance order without duplicates; empty group names are skipped.
      if (!row.group.empty() && seen.insert(row.group).second) groups.push_back(row.group);
    }
  }
  return groups;
}

std::vector<std::vector<PlottedPoint>> place_overlay(const DataOverlay& overlay,
                                                     const ProjectionInputs& inputs,
                                                     const ViewFrame& frame) {
  // Stays empty when no pole figure form is set.
  std::vector<Vec3> form;
  if (overlay.pole_figure) {
    form = form_members(*overlay.pole_figure, point_group_of(inputs.space_group, inputs.cell));
  }
  std::vector<std::vector<PlottedPoint>> points;
  // One inner vector per file, in file order, even when a file places no points.
  points.reserve(overlay.files.size());
  for (const PlotData& file : overlay.files) {
    points.push_back(plot_data_points(file, inputs, frame, form));
  }
  return points;
}

}  // namespace kyrenite
