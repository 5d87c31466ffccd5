/*
 * Turns the --plot and --pole-figure options into session data and then into a data overlay.
 * add_data_options binds the raw strings. merge_data_args parses the form through read_form and
 * appends the files after the session's own. load_overlay reads each file, adds the session's
 * added points as one more file, and refuses orientation data without a form before the overlay's
 * own check. Each step returns the first problem as a message and stops there.
 */
#include "cli/data_options.h"

#include <algorithm>
#include <cmath>

#include "cli/cli_options.h"

namespace kyrenite {
namespace {

// Leaves `form` untouched when no indices were typed, so a form from the session survives; every
// text must parse as a number before any other check.
std::optional<std::string> read_form(const std::vector<std::string>& texts, const Cell& cell,
                                     std::optional<Vec3>& form) {
  if (texts.empty()) return std::nullopt;
  std::vector<double> v;
  for (const std::string& text : texts) {
    const auto value = parse_number(text);
    if (!value) return "--pole-figure: '" + text + "' is not a number";
    v.push_back(*value);
  }
  // The all-zero test runs before the four-index handling, so 0 0 0 0 is refused as no form rather
  // than as a bad hexagonal plane.
  if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) {
    return std::string("--pole-figure: {0 0 0} is no form");
  }
  // Four indices are h k i l. i must equal -(h+k) within a tolerance scaled by the largest of the
  // first three magnitudes, and then i is dropped; for example, 1 0 -1 0 passes and becomes (1 0
  // 0).
  if (v.size() == 4) {
    if (!is_hexagonal(cell)) {
      return std::string(
          "--pole-figure: four indices need a hexagonal cell (alpha = beta = 90, gamma = 120)");
    }
    const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
    if (std::fabs(v[0] + v[1] + v[2]) > 1e-9 * scale) {
      return std::string("--pole-figure: not a four-index plane: i must be -(h+k)");
    }
    v.erase(v.begin() + 2);
  }
  // Only three or four values reach this line, since the option expects 3 or 4; after the erase, v
  // always holds three.
  form = Vec3(v[0], v[1], v[2]);
  return std::nullopt;
}

}  // namespace

void add_data_options(CLI::App& command, DataArgs& args) {
  command
      .add_option("--plot", args.plot,
                  "draw your own data from a CSV file over the picture (repeatable). Its header "
                  "names the rows: h,k,l (plane normals) or u,v,w (directions), four indices on "
                  "a hexagonal cell; x,y,z (sample vectors: X right, Y up, Z towards the "
                  "viewer); or phi1,Phi,phi2 (Bunge Euler angles in degrees, drawn as the pole "
                  "figure of --pole-figure). Optional columns label (written beside the mark) "
                  "and group (one mark and colour a group, with a legend). With table, the "
                  "file's rows are written instead of the poles, each followed by x,y,hemisphere")
      ->allow_extra_args(false)
      ->type_name("FILE");
  command
      .add_option("--pole-figure", args.pole_figure,
                  "H K L: the form {h k l} whose poles the orientations of --plot files are "
                  "drawn as: every member under the crystal's point group (from its space group "
                  "or its lattice), in the sample frame, a pole on the far hemisphere shown by "
                  "its opposite; H K I L on a hexagonal cell")
      ->expected(3, 4)
      ->type_name("NUMBER");
}

std::optional<std::string> merge_data_args(const DataArgs& args, const Cell& cell,
                                           SessionData& data) {
  // The form is read first, so a bad --pole-figure returns before any file is added; the typed
  // files keep their order after the session's.
  if (auto problem = read_form(args.pole_figure, cell, data.pole_figure)) return problem;
  data.files.insert(data.files.end(), args.plot.begin(), args.plot.end());
  return std::nullopt;
}

std::optional<std::string> load_overlay(const SessionData& data, const Cell& cell,
                                        Language language, DataOverlay& overlay) {
  // The form is copied before the checks, because the orientation test below reads
  // overlay.pole_figure rather than data.
  overlay.pole_figure = data.pole_figure;
  for (const std::string& path : data.files) {
    auto file = load_plot_data(path);
    if (const auto* problem = std::get_if<CrystalProblem>(&file)) {
      return "--plot: " + in_language(language, problem->message_ja, problem->message_en);
    }
    overlay.files.push_back(std::move(std::get<PlotData>(file)));
  }
  // The session's added points become one more file named "points", placed after every loaded
  // file.
  if (!data.points.empty()) overlay.files.push_back(added_points_data(data.points, "points"));
  for (const PlotData& file : overlay.files) {
    // Any orientation file without a form stops the load, naming that file's source.
    if (file.kind == DataKind::orientations && !overlay.pole_figure) {
      return "--plot: " + file.source +
             ": orientations are drawn as a pole figure: give its form with --pole-figure H K L";
    }
  }
  // The overlay-wide check runs only after every file has loaded, and it reports in the requested
  // language.
  if (auto problem = overlay_problem(overlay, cell)) {
    return "--plot: " + in_language(language, problem->message_ja, problem->message_en);
  }
  return std::nullopt;
}

}  // namespace kyrenite
