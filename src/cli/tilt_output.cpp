/*
 * Formats a holder tilt solution three ways: as text for a person, as a one-line JSON object, and
 * as a CSV of reachable zone axes. Each angle goes through round_trip_number.
 */
#include "cli/tilt_output.h"

#include "render/number_format.h"

namespace kyrenite {

std::string tilt_text(const TiltSolution& s, const HolderSettings& holder) {
  std::string text = "alpha " + round_trip_number(s.tilt.alpha_deg) + " deg, beta " +
                     round_trip_number(s.tilt.beta_deg) + " deg\n";
  const std::string limits = "alpha +/-" + round_trip_number(holder.alpha_limit_deg) +
                             ", beta +/-" + round_trip_number(holder.beta_limit_deg) + " deg";
  // When the solution is unreachable the limits are still quoted, so the reader sees what was
  // exceeded.
  text += s.reachable ? "reachable within " + limits + '\n'
                      : "unreachable within " + limits + " (the nearer solution is shown)\n";
  if (s.opposite) text += "brings the opposite of the target to the centre\n";
  return text;
}

std::string tilt_json(const TiltSolution& s) {
  // Only the two readings and reachability go into JSON; the opposite flag is left out.
  return "{\"alpha_deg\": " + round_trip_number(s.tilt.alpha_deg) +
         ", \"beta_deg\": " + round_trip_number(s.tilt.beta_deg) +
         ", \"reachable\": " + (s.reachable ? "true" : "false") + "}\n";
}

std::string reachable_csv(const std::vector<ReachableAxis>& axes) {
  // An empty list gives only the header line.
  std::string csv = "u,v,w,alpha,beta\n";
  for (const ReachableAxis& axis : axes) {
    csv += std::to_string(axis.uvw[0]) + ',' + std::to_string(axis.uvw[1]) + ',' +
           std::to_string(axis.uvw[2]) + ',' + round_trip_number(axis.tilt.alpha_deg) + ',' +
           round_trip_number(axis.tilt.beta_deg) + '\n';
  }
  return csv;
}

}  // namespace kyrenite
