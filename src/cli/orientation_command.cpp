/*
 * Adds the orientation subcommand, binding its --json flag to the caller's bool and its view
 * options to the shared ProjectionArgs. It returns the subcommand, so the caller can attach --lang
 * and tell which command was parsed.
 */
#include "cli/orientation_command.h"

namespace kyrenite {

CLI::App* add_orientation_command(CLI::App& app, ProjectionArgs& view, bool& json) {
  CLI::App* command = app.add_subcommand(
      "orientation",
      "report the orientation of the view the options give: Bunge Euler angles (degrees), the "
      "matrix g by rows (passive: crystal = g . sample), its axis and angle (the crystal's axes "
      "are the sample's turned right-handedly by the angle about the axis), and the crystal "
      "directions along sample Z (the centre), X (right) and Y (up) as [u v w] and (h k l), real "
      "numbers scaled so the largest is 1 or -1. Crystal frame: x along a, z along c*, y = z x x, "
      "for "
      "hexagonal cells too");
  command->add_flag(
      "--json", json,
      "write {\"euler_deg\": [...], \"matrix\": [[...]...], \"axis\": [...], \"angle_deg\": A, "
      "\"centre\", \"right\", \"up\": {\"axis\": [u, v, w], \"plane\": [h, k, l]}}");
  // Only the projection options are added here, with no holder tilt or data options, unlike render
  // and table.
  add_projection_options(*command, view);
  return command;
}

}  // namespace kyrenite
