/*
 * Turns the second-crystal options, or a saved choice, into the settings for crystal B and its
 * relationship to crystal A. The two add functions bind CLI11 options to a SecondCrystalArgs.
 * After parsing, apply_second_crystal_args works in a fixed order: it reads B (unless twinning),
 * then the relationship, then the variant, and finally relates the two crystals. Every failure
 * comes back as one line that starts with the option to blame. `out` is cleared first and is
 * filled only when every step succeeds; apply_second_crystal_choice does the same from a saved
 * SecondCrystalChoice.
 */
#include "cli/second_crystal_options.h"

#include <cmath>
#include <variant>

#include "cli/cli_options.h"
#include "crystal/crystal_file.h"
#include "crystal/space_group.h"
#include "geometry/typed_indices.h"

namespace kyrenite {
namespace {

using Problem = std::string;

// Puts the user's text in single quotes inside a message.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Parses each text in order and stops at the first one that is not a number, naming the option and
// that text. On success there is one value per text, in the same order; no texts give an empty
// vector.
std::variant<std::vector<double>, Problem> numbers(const char* option,
                                                   const std::vector<std::string>& texts) {
  std::vector<double> values;
  for (const std::string& text : texts) {
    const auto value = parse_number(text);
    if (!value) return std::string(option) + ": " + quoted(text) + " is not a number";
    values.push_back(*value);
  }
  return values;
}

// The core's refusal of typed indices, naming the option.
Problem index_problem(const char* option, const TypedIndexProblem& bad) {
  // Only the core's English text is used here, whatever language the caller asked for.
  return std::string(option) + ": " + bad.message_en;
}

// A's indices then B's, three or four each: seven numbers give four to the hexagonal crystal.
std::variant<std::pair<Vec3, Vec3>, Problem> index_pair(const char* option,
                                                        const std::vector<std::string>& texts,
                                                        bool plane, bool hex_a, bool hex_b) {
  // Numbers are parsed first. typed_index_pair then splits them between A and B and checks them,
  // so its refusals never see text.
  const auto read = numbers(option, texts);
  if (const auto* bad = std::get_if<Problem>(&read)) return *bad;
  const auto pair = typed_index_pair(std::get<std::vector<double>>(read), plane, hex_a, hex_b);
  if (const auto* bad = std::get_if<TypedIndexProblem>(&pair)) return index_problem(option, *bad);
  return std::get<std::pair<Vec3, Vec3>>(pair);
}

// Crystal B from --second-lattice or --second-cif, with --second-space-group.
std::optional<Problem> read_crystal_b(const SecondCrystalArgs& args, Language language,
                                      SecondCrystalSettings& s) {
  // The CIF is tried before the lattice. The parser's `excludes` keeps both from being given
  // together.
  if (!args.cif.empty()) {
    auto loaded = load_crystal(args.cif, args.block);
    if (const auto* bad = std::get_if<CrystalProblem>(&loaded)) {
      return "--second-cif: " + in_language(language, bad->message_ja, bad->message_en);
    }
    const Crystal& crystal = std::get<Crystal>(loaded);
    // B's cell and space group come from the file, and the choice records the file and block they
    // were read from.
    s.b = {crystal.cell, crystal.space_group};
    s.choice.cif_file = args.cif;
    s.choice.cif_block = args.block;
  } else if (!args.lattice.empty()) {
    const auto read = numbers("--second-lattice", args.lattice);
    if (const auto* bad = std::get_if<Problem>(&read)) return *bad;
    // The option expects exactly six values, so v holds a b c alpha beta gamma by position.
    const auto& v = std::get<std::vector<double>>(read);
    s.b.cell = {v[0], v[1], v[2], v[3], v[4], v[5]};
  } else {
    // Reached when neither source of B was typed.
    return std::string("the relationship needs a second crystal: --second-lattice or --second-cif");
  }
  if (args.space_group_given) {
    // The lookup is passed B's alpha and gamma, so it must run after the cell has been set above.
    const auto found = find_space_group(args.space_group, s.b.cell.alpha, s.b.cell.gamma);
    if (const auto* bad = std::get_if<CrystalProblem>(&found)) {
      return "--second-space-group: " + in_language(language, bad->message_ja, bad->message_en);
    }
    // A space group that was given replaces the one from the CIF.
    s.b.space_group = std::get<const gemmi::SpaceGroup*>(found);
    s.choice.space_group = args.space_group;
  }
  // The final cell is copied into the choice here. read_relationship reads choice.cell to decide
  // whether B is hexagonal, so this copy must happen before that call.
  s.choice.cell = s.b.cell;
  return std::nullopt;
}

// Chooses the relationship with a fixed precedence: the named one, then the twin, then parallel
// planes and directions. It only falls through to the parallel case when the other two are empty,
// and callers reach it only when some relationship was given.
std::optional<Problem> read_relationship(const SecondCrystalArgs& args, const Cell& a,
                                         SecondCrystalChoice& choice) {
  if (!args.relationship.empty()) {
    // Only the name is stored. The parser's member check limits the names, and relate_crystals
    // works out what each one means.
    choice.kind = RelationshipKind::named;
    choice.named = args.relationship;
    return std::nullopt;
  }
  if (!args.twin.empty()) {
    choice.kind = RelationshipKind::twin;
    const auto read = numbers("--twin", args.twin);
    if (const auto* bad = std::get_if<Problem>(&read)) return *bad;
    const auto& v = std::get<std::vector<double>>(read);
    // The twin plane is read on A's cell alone (plane indices, hexagonal if A is), because a
    // twin's B is A.
    const auto plane = typed_three_indices(v.data(), v.size(), true, is_hexagonal(a));
    if (const auto* bad = std::get_if<TypedIndexProblem>(&plane)) {
      return index_problem("--twin", *bad);
    }
    choice.twin_plane = std::get<Vec3>(plane);
    return std::nullopt;
  }
  choice.kind = RelationshipKind::parallel;
  // hex_b depends on choice.cell having been filled by read_crystal_b, or by the caller in the
  // twin case.
  const bool hex_a = is_hexagonal(a), hex_b = is_hexagonal(choice.cell);
  // Planes are read before directions, so when both are bad only the planes' problem is reported.
  const auto planes = index_pair("--parallel-planes", args.planes, true, hex_a, hex_b);
  if (const auto* bad = std::get_if<Problem>(&planes)) return *bad;
  const auto directions = index_pair("--parallel-directions", args.directions, false, hex_a, hex_b);
  if (const auto* bad = std::get_if<Problem>(&directions)) return *bad;
  std::tie(choice.plane_a, choice.plane_b) = std::get<std::pair<Vec3, Vec3>>(planes);
  std::tie(choice.direction_a, choice.direction_b) = std::get<std::pair<Vec3, Vec3>>(directions);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> apply_variant_args(const SecondCrystalArgs& args,
                                              SecondCrystalChoice& choice) {
  // --variants all sets all_variants first. A valid --variant then clears it, although the parser
  // already keeps the two apart.
  if (!args.variants.empty()) choice.all_variants = true;
  if (args.variant.empty()) return std::nullopt;
  const auto value = parse_number(args.variant);
  // Accepts only whole numbers from 1 to 1000. For example, '3' and '3.0' give 3, while '0',
  // '2.5', '1001' and 'x' are refused.
  if (!value || *value != std::floor(*value) || *value < 1 || *value > 1000) {
    return "--variant: " + quoted(args.variant) + " is not a variant number (1, 2, ...)";
  }
  // Within 1 to 1000 the conversion to int keeps the value exactly.
  choice.variant = static_cast<int>(*value);
  choice.all_variants = false;
  return std::nullopt;
}

void add_second_crystal_options(CLI::App& command, SecondCrystalArgs& args) {
  // Exactly six numbers: the three lengths, then the three angles.
  CLI::Option* lattice =
      command
          .add_option("--second-lattice", args.lattice,
                      "crystal B of a relationship: lattice constants a b c and angles alpha "
                      "beta gamma (degrees); its symmetry is the lattice's own")
          ->expected(6)
          ->type_name("NUMBER");
  CLI::Option* cif =
      command
          .add_option("--second-cif", args.cif,
                      "crystal B of a relationship: its cell and space group from a CIF")
          ->type_name("FILE");
  // B comes from the lattice or from a CIF, never both.
  lattice->excludes(cif);
  // A block name only makes sense together with --second-cif.
  command.add_option("--second-block", args.block, "the data block of --second-cif to read")
      ->type_name("NAME")
      ->needs(cif);
  // The callback below marks the option as given each time it appears, so an explicit choice is
  // told apart from the default, whatever its text.
  command
      .add_option("--second-space-group", args.space_group,
                  "crystal B's space group (symbol or number), whose point group gives the "
                  "variants; default the file's, or the lattice's own symmetry")
      ->type_name("SG")
      ->each([&args](const std::string&) { args.space_group_given = true; });
  // The member check refuses any name other than the five listed, before apply runs.
  CLI::Option* named =
      command
          .add_option("--relationship", args.relationship,
                      "crystal B related to A (A first): ks (1 1 1)||(0 1 1), [-1 0 1]||[-1 -1 1]; "
                      "nw (1 1 1)||(0 1 1), [-1 -1 2]||[0 -1 1]; pitsch (0 1 0)||(1 0 1), "
                      "[1 0 1]||[-1 1 1]; bain (0 0 1)||(0 0 1), [1 0 0]||[1 1 0]; burgers "
                      "(bcc A, hcp B) (1 1 0)||(0 0 0 1), [-1 1 -1]||[2 -1 -1 0]")
          ->check(CLI::IsMember({"ks", "nw", "pitsch", "bain", "burgers"}));
  // Six to eight numbers: six for two three-index planes, seven when one crystal uses four, eight
  // when both do.
  CLI::Option* planes =
      command
          .add_option("--parallel-planes", args.planes,
                      "H K L H K L: the plane of A parallel to the plane of B; four indices for a "
                      "hexagonal crystal (seven numbers: four for the hexagonal one)")
          ->expected(6, 8)
          ->type_name("INDEX");
  CLI::Option* directions =
      command
          .add_option("--parallel-directions", args.directions,
                      "U V W U V W: the direction of A, in A's plane, parallel to that of B, in "
                      "B's plane; four indices for a hexagonal crystal. Crystal B's Cartesian "
                      "components are c_B = M c_A, M = F_B^T F_A, F = [d; n x d; n] (unit rows)")
          ->expected(6, 8)
          ->type_name("INDEX");
  CLI::Option* twin =
      command
          .add_option("--twin", args.twin,
                      "H K L: crystal B is A turned 180 degrees about the normal of (h k l) "
                      "(H K I L on a hexagonal cell)")
          ->expected(3, 4)
          ->type_name("INDEX");
  // Planes and directions make one relationship, so each requires the other.
  planes->needs(directions);
  directions->needs(planes);
  // The three ways of relating B are mutually exclusive. A twin also refuses a separate B, because
  // its B is A.
  named->excludes(planes)->excludes(directions)->excludes(twin);
  twin->excludes(planes)->excludes(directions)->excludes(lattice)->excludes(cif);
}

void add_variant_options(CLI::App& command, SecondCrystalArgs& args) {
  CLI::Option* variant =
      command
          .add_option("--variant", args.variant,
                      "draw variant N of the relationship (M S over A's proper rotations S, "
                      "the same modulo B's); default 1, the relationship itself")
          ->type_name("N");
  // The check accepts only the word 'all'.
  CLI::Option* all = command
                         .add_option("--variants", args.variants,
                                     "all: draw every variant. With a second crystal its marks "
                                     "are blue squares labelled in B's indices, and the table "
                                     "gains the columns crystal (1 or 2) and variant (empty for "
                                     "crystal 1)")
                         ->check(CLI::IsMember({"all"}));
  variant->excludes(all);
}

// Only a relationship counts: a lattice, CIF or variant on its own does not.
bool second_crystal_given(const SecondCrystalArgs& args) {
  return !args.relationship.empty() || !args.planes.empty() || !args.twin.empty();
}

std::optional<std::string> apply_second_crystal_args(const SecondCrystalArgs& args,
                                                     const CrystalSymmetry& a, Language language,
                                                     std::optional<SecondCrystalSettings>& out) {
  // Cleared first, so `out` is empty after any refusal and when nothing was asked for.
  out.reset();
  if (!second_crystal_given(args)) {
    // Options for B or for variants without a relationship are refused instead of being ignored.
    if (!args.lattice.empty() || !args.cif.empty() || !args.variant.empty() ||
        !args.variants.empty()) {
      return std::string(
          "a second crystal needs its relationship: --relationship, --parallel-planes with "
          "--parallel-directions, or --twin");
    }
    return std::nullopt;
  }
  SecondCrystalSettings s;
  s.choice.on = true;
  // For a twin, B is A itself, symmetry and cell alike, and read_crystal_b is skipped.
  if (!args.twin.empty()) {
    s.b = a;
    s.choice.cell = a.cell;
  } else if (auto problem = read_crystal_b(args, language, s)) {
    return problem;
  }
  // The relationship is read after B, because the parallel case needs B's cell in the choice.
  if (auto problem = read_relationship(args, a.cell, s.choice)) return problem;
  if (auto problem = apply_variant_args(args, s.choice)) return problem;
  auto related = relate_crystals(a, s.b, s.choice);
  if (const auto* bad = std::get_if<InputProblem>(&related)) {
    // The core's refusal is blamed on the relationship option that was used. A problem on the
    // "second" field is blamed instead on B's source: --second-lattice when no CIF was named, else
    // --second-cif.
    const char* option = !args.relationship.empty() ? "--relationship: "
                         : !args.twin.empty()       ? "--twin: "
                                                    : "--parallel-planes: ";
    if (bad->field == "second") option = args.cif.empty() ? "--second-lattice: " : "--second-cif: ";
    return option + in_language(language, bad->message_ja, bad->message_en);
  }
  // The result moves out of the variant, which is not used again.
  s.related = std::get<RelatedCrystals>(std::move(related));
  out = std::move(s);
  return std::nullopt;
}

std::optional<std::string> apply_second_crystal_choice(const SecondCrystalChoice& choice,
                                                       const CrystalSymmetry& a, Language language,
                                                       std::optional<SecondCrystalSettings>& out) {
  // As in apply_second_crystal_args, `out` is empty unless everything below succeeds; a choice
  // that is off gives nothing and no problem.
  out.reset();
  if (!choice.on) return std::nullopt;
  SecondCrystalSettings s;
  s.choice = choice;
  // B is rebuilt from the saved choice. For a twin, A is used instead, but a failure here is still
  // reported first.
  auto b = second_crystal_symmetry(choice);
  if (const auto* bad = std::get_if<InputProblem>(&b)) {
    // Every problem from a saved choice starts with the same prefix, because no command-line
    // option is to blame.
    return "--session: second crystal: " + in_language(language, bad->message_ja, bad->message_en);
  }
  s.b = choice.kind == RelationshipKind::twin ? a : std::get<CrystalSymmetry>(b);
  auto related = relate_crystals(a, s.b, s.choice);
  if (const auto* bad = std::get_if<InputProblem>(&related)) {
    return "--session: second crystal: " + in_language(language, bad->message_ja, bad->message_en);
  }
  s.related = std::get<RelatedCrystals>(std::move(related));
  out = std::move(s);
  return std::nullopt;
}

}  // namespace kyrenite
