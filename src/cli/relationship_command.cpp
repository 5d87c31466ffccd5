/*
 * Registers the relationship command and writes a settled crystal relationship either as plain
 * lines or as one JSON object. Both writers read the same RelatedCrystals fields and print every
 * number with round_trip_number, and kind_name supplies the relationship's name to both. The
 * command must be registered before parsing, and the writers are called only once the second
 * crystal has been settled.
 */
#include "cli/relationship_command.h"

#include "render/number_format.h"

namespace kyrenite {
namespace {

// Formats a vector as a JSON array of three numbers, e.g. [1, 0, 0].
std::string json_vector(const Vec3& v) {
  return "[" + round_trip_number(v.x) + ", " + round_trip_number(v.y) + ", " +
         round_trip_number(v.z) + "]";
}

// An empty list gives "[]".
std::string json_list(const std::vector<double>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i > 0 ? ", " : "") + round_trip_number(values[i]);
  }
  return text + "]";
}

std::string spaced(const Vec3& v) {
  return round_trip_number(v.x) + " " + round_trip_number(v.y) + " " + round_trip_number(v.z);
}

// A named relationship reports its own name; twin, and any value outside the listed kinds, fall
// through to "twin".
std::string kind_name(const SecondCrystalChoice& choice) {
  switch (choice.kind) {
    case RelationshipKind::named:
      return choice.named;
    case RelationshipKind::parallel:
      return "parallel";
    case RelationshipKind::twin:
      break;
  }
  return "twin";
}

}  // namespace

CLI::App* add_relationship_command(CLI::App& app, ProjectionArgs& view, bool& json) {
  CLI::App* command = app.add_subcommand(
      "relationship",
      "relate crystal B (--second-lattice or --second-cif; with --twin, A itself) to crystal A "
      "(--lattice or --cif) and report the matrix M taking A's Cartesian components to B's "
      "(c_B = M c_A; each crystal's frame has x along a, z along c*), the number of variants "
      "(M S over A's proper rotations S, the same modulo B's; point groups from the space "
      "groups, else the lattices' own symmetry), the misorientation of B against A (the "
      "smallest turn over both symmetries: B's axes are A's turned right-handedly by the angle "
      "about the axis), the distinct misorientations from variant 1 to the others, and the "
      "parallel pairs used");
  command->add_flag("--json", json,
                    "write {\"relationship\", \"matrix\": [[...]...], \"variants\": N, "
                    "\"misorientation_deg\", \"misorientation_axis\": [...], "
                    "\"variant_angles_deg\": [...], \"parallel_planes\": [[h,k,l],[h,k,l]], "
                    "\"parallel_directions\": [[u,v,w],[u,v,w]]}");
  // The second crystal's options write into view.second, next to crystal A's settings in the same
  // ProjectionArgs.
  add_projection_options(*command, view);
  add_second_crystal_options(*command, view.second);
  return command;
}

std::string relationship_text(const SecondCrystalSettings& second) {
  const RelatedCrystals& r = second.related;
  // The lines come in a fixed order: the kind, the parallel planes, the parallel directions, the
  // three matrix rows indented by two spaces, the variant count, the misorientation and the
  // variant angles.
  std::string text = "relationship " + kind_name(second.choice) + '\n';
  text += "planes (" + spaced(r.pairs.plane_a) + ") || (" + spaced(r.pairs.plane_b) + ")\n";
  text +=
      "directions [" + spaced(r.pairs.direction_a) + "] || [" + spaced(r.pairs.direction_b) + "]\n";
  text += "matrix (c_B = M c_A)\n";
  // Each row of M goes on its own line, so the text reads as the rows of M in c_B = M c_A.
  for (int i = 0; i < 3; ++i) text += "  " + spaced(r.matrix.row_copy(i)) + '\n';
  text += "variants " + std::to_string(r.variants.size()) + '\n';
  const AxisAngle& turn = r.misorientation.turn;
  text += "misorientation " + round_trip_number(turn.angle_deg) + " deg about <" +
          spaced(turn.axis) + ">\n";
  text += "variant angles";
  // With no variant angles the line reads "variant angles deg".
  for (double angle : r.variant_angles) text += ' ' + round_trip_number(angle);
  return text + " deg\n";
}

std::string relationship_json(const SecondCrystalSettings& second) {
  const RelatedCrystals& r = second.related;
  const Mat33& m = r.matrix;
  // One line, with the keys in the order the --json help gives; the matrix is three row arrays.
  return "{\"relationship\": \"" + kind_name(second.choice) + "\", \"matrix\": [" +
         json_vector(m.row_copy(0)) + ", " + json_vector(m.row_copy(1)) + ", " +
         json_vector(m.row_copy(2)) + "], \"variants\": " + std::to_string(r.variants.size()) +
         ", \"misorientation_deg\": " + round_trip_number(r.misorientation.turn.angle_deg) +
         ", \"misorientation_axis\": " + json_vector(r.misorientation.turn.axis) +
         ", \"variant_angles_deg\": " + json_list(r.variant_angles) + ", \"parallel_planes\": [" +
         json_vector(r.pairs.plane_a) + ", " + json_vector(r.pairs.plane_b) +
         "], \"parallel_directions\": [" + json_vector(r.pairs.direction_a) + ", " +
         json_vector(r.pairs.direction_b) + "]}\n";
}

}  // namespace kyrenite
