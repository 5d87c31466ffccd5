/*
 * Reads the overlay options. Each occurrence of --cone or --cone-axis becomes one Cone of the
 * matching kind, and --kikuchi becomes an accelerating voltage in kilovolts. The add functions
 * register the options before parsing; apply_overlay_args checks the collected words afterwards
 * and writes the results into inputs.overlays.
 */
#include "cli/overlay_options.h"

#include "cli/cli_options.h"

namespace kyrenite {
namespace {

std::string joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += (all.empty() ? "" : " ") + text;
  return all;
}

std::optional<std::string> read_cone(const char* option, const std::vector<std::string>& texts,
                                     DirectionKind kind, Cone& cone) {
  // Every message quotes the whole occurrence, e.g. "--cone: '1 1 0 200': the angle must lie
  // between 0 and 180 degrees".
  const std::string given = std::string(option) + ": '" + joined(texts) + "'";
  if (texts.size() != 4) return given + " is not three indices and an angle";
  double values[4];
  for (int n = 0; n < 4; ++n) {
    const auto value = parse_number(texts[n]);
    if (!value) return given + ": '" + texts[n] + "' is not a number";
    values[n] = *value;
  }
  if (values[0] == 0 && values[1] == 0 && values[2] == 0) {
    return given + ": the indices 0 0 0 name no direction";
  }
  // Written as a negation so that a NaN angle, for which both comparisons are false, is also
  // refused.
  if (!(values[3] > 0 && values[3] < 180)) {
    return given + ": the angle must lie between 0 and 180 degrees";
  }
  cone = {{values[0], values[1], values[2]}, kind, values[3]};
  return std::nullopt;
}

}  // namespace

void add_cone_options(CLI::App& command, OverlayArgs& args) {
  command
      .add_option("--cone", args.cones,
                  "H K L PSI: draw the small circle of every direction at PSI degrees "
                  "(0 < PSI < 180) from the plane normal (h k l), clipped at the primitive "
                  "(the far side's part dashed with --hemisphere both); repeatable")
      ->expected(4)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->type_name("NUMBER");
  command
      .add_option("--cone-axis", args.cone_axes,
                  "U V W PSI: the same around the lattice direction [u v w]; repeatable")
      ->expected(4)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->type_name("NUMBER");
}

void add_kikuchi_option(CLI::App& command, OverlayArgs& args, const char* what) {
  command.add_option("--kikuchi", args.kikuchi, what)->type_name("KV");
}

std::optional<std::string> apply_overlay_args(const OverlayArgs& args, ProjectionInputs& inputs) {
  std::vector<Cone> cones;
  // Plane cones come first, then axis cones. A bad occurrence returns before anything is stored,
  // so the inputs change only when every cone is usable.
  for (const auto& [option, list, kind] :
       {std::tuple{"--cone", &args.cones, DirectionKind::plane},
        std::tuple{"--cone-axis", &args.cone_axes, DirectionKind::axis}}) {
    for (const std::vector<std::string>& texts : *list) {
      Cone cone;
      if (auto problem = read_cone(option, texts, kind, cone)) return problem;
      cones.push_back(cone);
    }
  }
  // When no cone was typed, cones already in the inputs (from a session) are kept.
  if (!cones.empty()) inputs.overlays.cones = cones;
  if (args.kikuchi.empty()) return std::nullopt;
  const auto kilovolts = parse_number(args.kikuchi);
  // Refuses zero, negative and NaN voltages alike.
  if (!kilovolts || !(*kilovolts > 0)) {
    return "--kikuchi: '" + args.kikuchi + "' is not an accelerating voltage above 0 kV";
  }
  inputs.overlays.kikuchi = {true, *kilovolts};
  return std::nullopt;
}

}  // namespace kyrenite
