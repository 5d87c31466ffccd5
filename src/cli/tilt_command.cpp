/*
 * Runs the `tilt` subcommand. answer_tilt requires a target or --list, reads the holder limits and
 * builds the view frame. For a target, read_target turns the typed indices into three, the basis
 * and view orientation turn them into a view direction, and tilt_to_centre solves for alpha and
 * beta. For --list, reachable_axes looks through the zone axes up to the whole part of --range and
 * writes them as CSV.
 */
#include "cli/tilt_command.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "cli/tilt_output.h"
#include "geometry/projection_frame.h"
#include "geometry/reachable_axes.h"
#include "geometry/view_orientation.h"
#include "render/number_format.h"

namespace kyrenite {
namespace {

using Problem = std::string;

// Writes the typed numbers back as they will read, in ( ) for a plane and [ ] for a direction, for
// use in messages.
std::string written(const std::vector<double>& values, bool plane) {
  std::string text(1, plane ? '(' : '[');
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ' ';
    text += round_trip_number(values[i]);
  }
  return text + (plane ? ')' : ']');
}

// The third of four indices must be -(first + second), to rounding of the typed numbers.
bool consistent_four(const std::vector<double>& v) {
  // The tolerance is relative to the largest of the first three values. For example, 2 -1 -1 0
  // passes, and 1 1 1 0 fails by 3.
  const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  return std::fabs(v[2] + v[0] + v[1]) <= 1e-9 * scale;
}

// Three indices on a, b, c (or a*, b*, c*) from three or four typed ones: [U V T W] is
// [U-T V-T W] and (h k i l) is (h k l).
std::variant<Vec3, Problem> read_target(const char* option, const std::vector<std::string>& texts,
                                        bool plane, const Cell& cell) {
  std::vector<double> v;
  for (const std::string& text : texts) {
    const auto value = parse_number(text);
    if (!value) return std::string(option) + ": '" + text + "' is not a number";
    v.push_back(*value);
  }
  // The zero vector is refused before the count is checked, so the message shows every typed
  // number.
  if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) {
    return std::string(option) + ": " + written(v, plane) + " is the zero vector";
  }
  // Three indices are used as they are, on any cell.
  if (v.size() == 3) return Vec3(v[0], v[1], v[2]);
  if (!is_hexagonal(cell)) {
    return std::string(option) +
           ": four indices need a hexagonal cell (alpha = beta = 90, gamma = 120)";
  }
  if (!consistent_four(v)) {
    return std::string(option) + ": " + written(v, plane) + " is not a four-index " +
           (plane ? "plane: i must be -(h+k)" : "direction: t must be -(u+v)");
  }
  // For example, [2 -1 -1 0] becomes [2+1, -1+1, 0] = [3 0 0], and (1 0 -1 2) becomes (1 0 2).
  return plane ? Vec3(v[0], v[1], v[3]) : Vec3(v[0] - v[2], v[1] - v[2], v[3]);
}

TiltAnswer answer_target(const TiltArgs& args, const HolderSettings& holder, const Cell& cell,
                         const ViewFrame& frame) {
  // --to-plane wins when it is given. Otherwise --to-axis is used: answer_tilt calls this only
  // without --list, once one of the two is known to be non-empty.
  const bool plane = !args.to_plane.empty();
  const auto target = read_target(plane ? "--to-plane" : "--to-axis",
                                  plane ? args.to_plane : args.to_axis, plane, cell);
  if (auto* problem = std::get_if<Problem>(&target)) return {"", *problem};
  const Vec3& t = std::get<Vec3>(target);
  // Plane indices are combined on the reciprocal basis, giving the plane normal, and axis indices
  // on the real basis.
  const Basis& basis = plane ? frame.reciprocal : frame.real;
  // The combined vector is multiplied by the transpose of the view orientation to give the
  // direction s that tilt_to_centre expects.
  const Vec3 s = view_orientation(frame).transpose().multiply(basis.combine(t.x, t.y, t.z));
  const auto solution = tilt_to_centre(holder, s);
  // With no solution there is empty text and this one-line problem.
  if (!solution) return {"", "the target is too short to give a direction"};
  return {args.json ? tilt_json(*solution) : tilt_text(*solution, holder), std::nullopt};
}

}  // namespace

CLI::App* add_tilt_command(CLI::App& app, TiltArgs& args, ProjectionArgs& view) {
  CLI::App* command = app.add_subcommand(
      "tilt",
      "the double-tilt holder readings alpha and beta (degrees) that bring a zone axis or plane "
      "normal to the centre of the untilted view the other options give, or the list of zone "
      "axes the holder reaches. A sample direction s goes to Ra(alpha) Rb(beta) s, active and "
      "right-handed, X right, Y up, Z towards the viewer: Ra about the alpha axis (in the "
      "picture plane, --alpha-axis), Rb about the beta axis (in the specimen plane, "
      "perpendicular to it, carried by alpha). The target or its opposite may come to the "
      "centre: the one with the smaller largest tilt within the limits is reported, else the "
      "nearer one as unreachable. Give exactly one of --to-axis, --to-plane and --list");
  CLI::Option* axis =
      command
          ->add_option("--to-axis", args.to_axis,
                       "U V W: the zone axis [u v w]; or U V T W on a hexagonal cell")
          ->expected(3, 4)
          ->type_name("INDEX");
  CLI::Option* plane =
      command
          ->add_option("--to-plane", args.to_plane,
                       "H K L: the normal of the plane (h k l); or H K I L on a hexagonal cell")
          ->expected(3, 4)
          ->type_name("INDEX");
  CLI::Option* list = command->add_flag(
      "--list", args.list,
      "write the zone axes [u v w] with every index within --range (whole part) that the "
      "holder reaches within its limits, as CSV u,v,w,alpha,beta, nearest (smallest largest "
      "tilt) first; u v w is the sign that comes to the centre");
  CLI::Option* json = command->add_flag(
      "--json", args.json, "write {\"alpha_deg\": A, \"beta_deg\": B, \"reachable\": true|false}");
  // Only one of --to-axis, --to-plane and --list may be given, and --json never goes with --list.
  axis->excludes(plane)->excludes(list);
  plane->excludes(list);
  json->excludes(list);
  add_projection_options(*command, view);
  add_holder_limit_options(*command, view.holder);
  return command;
}

TiltAnswer answer_tilt(const TiltArgs& args, const HolderArgs& holder_args,
                       const ProjectionInputs& inputs) {
  // The parser does not require any of the three, so their absence is refused here.
  if (args.to_axis.empty() && args.to_plane.empty() && !args.list) {
    return {"", "give one of --to-axis, --to-plane or --list"};
  }
  HolderSettings holder;
  // Holder limits are read before either path, so a bad limit is reported even with --list.
  if (auto problem = read_holder(holder_args, holder)) return {"", *problem};
  const ViewFrame frame = build_view_frame(inputs);
  if (!args.list) return answer_target(args, holder, inputs.cell, frame);
  // Only the whole part of the range is used, e.g. 3.7 gives indices up to 3.
  const int range = static_cast<int>(std::floor(inputs.range));
  return {reachable_csv(reachable_axes(frame.real, view_orientation(frame), holder, range)),
          std::nullopt};
}

}  // namespace kyrenite
