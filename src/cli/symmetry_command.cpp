/*
 * Registers the `symmetry` and `family` subcommands and builds their answers. answer_symmetry
 * takes the point group from the space group and cell, finds its elements in the cell's real
 * basis, and writes them as JSON or as text. answer_family reads the form's indices, expands them
 * under the same point group, and lists the members. Both add a note when the group is the
 * lattice's own symmetry; only family can return a problem, and then with empty text.
 */
#include "cli/symmetry_command.h"

#include <variant>

#include "cli/symmetry_options.h"
#include "crystal/point_group.h"
#include "geometry/lattice_basis.h"
#include "projection/hkl_form.h"
#include "projection/symmetry_elements.h"

namespace kyrenite {
namespace {

// A JSON array of the three integers, e.g. [1, -1, 0].
std::string json_triple(const IndexTriple& t) {
  return "[" + std::to_string(t[0]) + ", " + std::to_string(t[1]) + ", " + std::to_string(t[2]) +
         "]";
}

// The caller chooses the brackets: [ ] for axes, ( ) for planes, { } for a form.
std::string written(const IndexTriple& t, char open, char close) {
  return open + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) +
         close;
}

// Wraps the text in double quotes; the text is inserted as it stands.
std::string json_text(const std::string& text) { return "\"" + text + "\""; }

// Keys in a fixed order: point_group, laue_class, inversion, rotation_axes, mirrors. The object
// ends with a newline.
std::string symmetry_json(const PointGroup& group, const SymmetryElements& e) {
  std::string out = "{\"point_group\": " + json_text(group.symbol) +
                    ", \"laue_class\": " + json_text(group.laue_class) +
                    ", \"inversion\": " + (e.inversion ? "true" : "false") +
                    ", \"rotation_axes\": [";
  for (std::size_t i = 0; i < e.axes.size(); ++i) {
    const SymmetryAxis& a = e.axes[i];
    // A separator goes before every entry but the first, so an empty list gives [].
    out += std::string(i > 0 ? ", " : "") + "{\"axis\": " + json_triple(a.axis) +
           ", \"order\": " + std::to_string(a.order) +
           ", \"rotoinversion\": " + std::to_string(a.rotoinversion) + "}";
  }
  out += "], \"mirrors\": [";
  for (std::size_t i = 0; i < e.mirrors.size(); ++i) {
    out +=
        std::string(i > 0 ? ", " : "") + "{\"normal\": " + json_triple(e.mirrors[i].normal) + "}";
  }
  return out + "]}\n";
}

std::string symmetry_text(const PointGroup& group, const SymmetryElements& e) {
  std::string out = "point group " + group.symbol + ", Laue class " + group.laue_class + ", " +
                    (e.inversion ? "with" : "without") + " the inversion\n";
  out += std::to_string(e.axes.size()) + " rotation axes:\n";
  for (const SymmetryAxis& a : e.axes) {
    out += "  " + written(a.axis, '[', ']') + "  " + std::to_string(a.order);
    // The text leaves out a rotoinversion of 0, while the JSON always writes it.
    if (a.rotoinversion != 0) out += ", " + std::to_string(a.rotoinversion);
    out += '\n';
  }
  out += std::to_string(e.mirrors.size()) + " mirrors:\n";
  for (const MirrorPlane& m : e.mirrors) out += "  " + written(m.normal, '(', ')') + '\n';
  return out;
}

// A note only when the group came from the lattice, not from a space group.
std::optional<std::string> lattice_note(const PointGroup& group) {
  if (!group.from_lattice) return std::nullopt;
  return "no space group given: the lattice's own symmetry " + group.symbol;
}

}  // namespace

void add_symmetry_commands(CLI::App& app, ProjectionArgs& crystal, SymmetryCommands& commands) {
  commands.symmetry = app.add_subcommand(
      "symmetry",
      "the point group of the crystal (the space group's, else the lattice's own symmetry): its "
      "symbol, Laue class, whether it holds the inversion, its rotation axes [u v w] with their "
      "highest order and rotoinversion (0: none; -2 is the mirror normal to the axis), and its "
      "mirrors by their normals (h k l)");
  commands.symmetry->add_flag(
      "--json", commands.json,
      "write {\"point_group\", \"laue_class\", \"inversion\", \"rotation_axes\": [{\"axis\": "
      "[u, v, w], \"order\", \"rotoinversion\"}...], \"mirrors\": [{\"normal\": [h, k, l]}...]}");
  add_projection_options(*commands.symmetry, crystal);

  commands.family = app.add_subcommand(
      "family",
      "the members of the form {h k l}: the images of (h k l) under the point group (the space "
      "group's, else the lattice's own symmetry) and their opposites, and their number, the "
      "multiplicity");
  commands.family
      ->add_option("INDICES", commands.indices,
                   "H K L, or H K I L on a hexagonal cell; negatives allowed")
      ->expected(3, 4)
      ->required();
  commands.family->add_flag("--json", commands.json,
                            "write {\"members\": [[h, k, l]...], \"multiplicity\": N}");
  add_projection_options(*commands.family, crystal);
}

SymmetryAnswer answer_symmetry(const ProjectionInputs& inputs, bool json) {
  // The same point_group_of call as in answer_family, so both commands agree on the group for the
  // same inputs.
  const PointGroup group = point_group_of(inputs.space_group, inputs.cell);
  const SymmetryElements elements = symmetry_elements(group, calc_real_basis(inputs.cell));
  return {json ? symmetry_json(group, elements) : symmetry_text(group, elements),
          lattice_note(group), std::nullopt};
}

SymmetryAnswer answer_family(const SymmetryCommands& commands, const ProjectionInputs& inputs) {
  const auto hkl = read_form_indices("family", commands.indices, inputs.cell);
  // A bad index gives empty text, no note and the one-line problem.
  if (const auto* problem = std::get_if<std::string>(&hkl)) return {"", std::nullopt, *problem};
  const PointGroup group = point_group_of(inputs.space_group, inputs.cell);
  const std::vector<IndexTriple> members = hkl_form(group, std::get<IndexTriple>(hkl));
  std::string text;
  if (commands.json) {
    text = "{\"members\": [";
    for (std::size_t i = 0; i < members.size(); ++i) {
      text += (i > 0 ? ", " : "") + json_triple(members[i]);
    }
    // The multiplicity is the number of members listed, opposites included as hkl_form returns
    // them.
    text += "], \"multiplicity\": " + std::to_string(members.size()) + "}\n";
  } else {
    // The header shows the three indices as read, so (h k i l) typed on a hexagonal cell appears
    // as {h k l}.
    text = written(std::get<IndexTriple>(hkl), '{', '}') + " in " + group.symbol + ": " +
           std::to_string(members.size()) + " members\n";
    for (const IndexTriple& m : members) text += written(m, '(', ')') + '\n';
  }
  return {text, lattice_note(group), std::nullopt};
}

}  // namespace kyrenite
