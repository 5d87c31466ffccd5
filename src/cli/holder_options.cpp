/*
 * Reads the double-tilt holder's options and applies the typed alpha and beta tilts to a
 * projection's view. Angles pass through read_angle, which reduces them modulo 360, and limits
 * through read_limit, which accepts 0 to 90 degrees. read_holder gathers the axis and limits.
 * apply_holder_tilt then builds the view frame from the inputs, tilts its orientation and writes
 * the resulting direction and turn back into the inputs. An empty string means not given and
 * leaves the default in place.
 */
#include "cli/holder_options.h"

#include <cmath>

#include "cli/cli_options.h"
#include "geometry/metric_cell.h"
#include "geometry/projection_frame.h"
#include "geometry/view_orientation.h"

namespace kyrenite {
namespace {

std::optional<std::string> read_angle(const char* option, const std::string& text, double& target) {
  if (text.empty()) return std::nullopt;
  const auto value = parse_number(text);
  if (!value) return std::string(option) + ": '" + text + "' is not a number";
  // Whole turns change nothing; taken off, any finite angle stays finite in radians.
  target = std::fmod(*value, 360);
  // std::fmod keeps the sign of the value: -370 gives -10 and 725 gives 5.
  return std::nullopt;
}

std::optional<std::string> read_limit(const char* option, const std::string& text, double& target) {
  if (text.empty()) return std::nullopt;
  const auto value = parse_number(text);
  // Both bounds are inclusive: 0 and 90 are accepted, while -1 or 90.5 are refused with the option
  // named.
  if (!value || *value < 0 || *value > 90) {
    return std::string(option) + ": '" + text + "' is not a limit from 0 to 90 degrees";
  }
  target = *value;
  return std::nullopt;
}

// Shared by the tilt and the limit option sets, so --alpha-axis is declared the same way for
// either use.
void add_alpha_axis(CLI::App& command, HolderArgs& args) {
  command
      .add_option("--alpha-axis", args.alpha_axis,
                  "azimuth of the holder's alpha axis in the picture plane, degrees from X "
                  "(right) towards Y (up); default 0. The beta axis lies in the specimen plane "
                  "perpendicular to it and is carried by alpha")
      ->type_name("DEG");
}

}  // namespace

void add_holder_tilt_options(CLI::App& command, HolderArgs& args) {
  command
      .add_option("--alpha", args.alpha,
                  "tilt the crystal by the holder's alpha in degrees, after the orientation the "
                  "other options set: a sample direction s goes to Ra(alpha) Rb(beta) s, "
                  "active and right-handed (X right, Y up, Z towards the viewer); default 0")
      ->type_name("DEG");
  command
      .add_option("--beta", args.beta,
                  "tilt the crystal by the holder's beta in degrees, about the beta axis "
                  "(perpendicular to the alpha axis in the specimen plane); default 0")
      ->type_name("DEG");
  // The tilt options also take the axis, since the alpha and beta rotations are about axes placed
  // from it.
  add_alpha_axis(command, args);
}

void add_holder_limit_options(CLI::App& command, HolderArgs& args) {
  add_alpha_axis(command, args);
  command
      .add_option("--alpha-limit", args.alpha_limit,
                  "the holder reaches alpha from -L to +L degrees, 0 ... 90; default 40")
      ->type_name("DEG");
  command
      .add_option("--beta-limit", args.beta_limit,
                  "the holder reaches beta from -L to +L degrees, 0 ... 90; default 30")
      ->type_name("DEG");
}

// Checks in the order axis, alpha limit, beta limit and stops at the first problem; fields not
// given keep HolderSettings' defaults.
std::optional<std::string> read_holder(const HolderArgs& args, HolderSettings& holder) {
  if (auto problem = read_angle("--alpha-axis", args.alpha_axis, holder.alpha_axis_deg))
    return problem;
  if (auto problem = read_limit("--alpha-limit", args.alpha_limit, holder.alpha_limit_deg))
    return problem;
  return read_limit("--beta-limit", args.beta_limit, holder.beta_limit_deg);
}

std::optional<std::string> apply_holder_tilt(const HolderArgs& args, ProjectionInputs& inputs) {
  HolderSettings holder;
  HolderTilt tilt;
  // Every number is checked before the early return below, so a bad --alpha-axis is refused even
  // when no tilt is given.
  if (auto problem = read_holder(args, holder)) return problem;
  if (auto problem = read_angle("--alpha", args.alpha, tilt.alpha_deg)) return problem;
  if (auto problem = read_angle("--beta", args.beta, tilt.beta_deg)) return problem;
  // With neither --alpha nor --beta given, the inputs stay exactly as the other options set them.
  if (args.alpha.empty() && args.beta.empty()) return std::nullopt;
  // An unusable cell returns no problem here, before any frame is built from it: the view stays as
  // set, and the refusal comes from the input check.
  if (check_cell(inputs.cell)) return std::nullopt;
  const ViewFrame frame = build_view_frame(inputs);
  const Mat33 g = tilted_orientation(view_orientation(frame), holder, tilt);
  const auto view = view_for_orientation(frame.incident(), g);
  // When no direction and turn reproduce the tilted orientation, the inputs are left unchanged and
  // no message is given.
  if (!view) return std::nullopt;
  inputs.direction = view->direction;
  inputs.turn = view->turn;
  return std::nullopt;
}

}  // namespace kyrenite
