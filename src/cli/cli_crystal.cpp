/*
 * Declares the crystal options of a command and turns them into a CrystalChoice and a cell. After
 * parsing, a callback records whether --space-group was given and whether --lattice followed
 * --cif; apply_crystal_args relies on both. The CIF's cell is taken only when no later --lattice
 * overrides it, and the space group is looked up on the cell in force. The intensity options are
 * checked to need --intensity, and structure factors are built last so that they use the final
 * cell and group.
 */
#include "cli/cli_crystal.h"

#include <algorithm>

#include "cli/cli_options.h"
#include "crystal/crystal_file.h"
#include "crystal/space_group.h"

namespace kyrenite {
namespace {

// Where the option was given last, counted from the end; 0 when it was not given.
long last_position(const std::vector<CLI::Option*>& order, const CLI::Option* option) {
  const auto found = std::find(order.rbegin(), order.rend(), option);
  // Later options get larger numbers. With parse order {lattice, cif}, lattice gets 1 and cif gets
  // 2, so lattice_after_cif is false. For an option given twice, the search from the end finds its
  // last occurrence.
  return found == order.rend() ? 0 : static_cast<long>(order.rend() - found);
}

Cell cell_of(const Cell& c) { return {c.a, c.b, c.c, c.alpha, c.beta, c.gamma}; }

// The structure factors of the file's atoms in the cell and the group in force.
std::optional<std::string> apply_intensity(const std::string& name, const Cell& cell,
                                           CrystalChoice& choice) {
  // Any name other than electron means X-rays; the option's IsMember check limits the name to
  // these two.
  const Radiation radiation = name == "electron" ? Radiation::electron : Radiation::xray;
  if (!choice.crystal || choice.crystal->atoms.empty()) {
    return "--intensity: needs a --cif whose block lists atom sites with fractional positions";
  }
  // A copy with the cell in force, so a --lattice given after --cif sizes the factors while the
  // loaded crystal keeps its own cell.
  Crystal crystal = *choice.crystal;
  crystal.cell = cell;
  if (!has_form_factors(crystal, radiation)) {
    return "--intensity: an atom of the crystal has no " + name + " form factor";
  }
  choice.structure_factors =
      std::make_shared<const StructureFactors>(crystal, choice.space_group, radiation);
  return std::nullopt;
}

}  // namespace

void add_crystal_options(CLI::App& command, CrystalArgs& args, const CLI::Option* lattice) {
  CLI::Option* cif =
      command
          .add_option("--cif", args.cif,
                      "read the cell and the space group of a crystal from a CIF (small-molecule "
                      "or mmCIF) of at most 64 MB; a --lattice given after it overrides the cell")
          ->type_name("FILE");
  command.add_option("--block", args.block, "the data block of the CIF to read; default the first")
      ->type_name("NAME")
      ->needs(cif);
  const CLI::Option* space_group =
      command
          .add_option(
              "--space-group", args.space_group,
              "space group by Hermann-Mauguin symbol (Fm-3m, P6_3/mmc) or number 1 ... 230, "
              "instead of the file's; blank: none, as P 1")
          ->type_name("SG");
  command
      .add_option("--intensity", args.intensity,
                  "structure factors of the CIF's atoms, for X-rays (IT92 form factors) or "
                  "electrons (ITC C 4.3.2.2): the table gains d and |F|, and with --allowed a "
                  "reflection whose |F| is below 1e-6 of F(0 0 0) counts as absent")
      ->type_name("xray|electron")
      ->check(CLI::IsMember({"xray", "electron"}));
  command
      .add_option("--min-intensity", args.min_intensity,
                  "with --intensity: leave out the poles whose |F| is below this fraction of the "
                  "strongest shown (0 to 1)")
      ->type_name("FRACTION");
  command.add_flag("--ghosts", args.ghosts,
                   "with --intensity: draw extinct reflections (|F| below 1e-6 of F(0 0 0)) as "
                   "faint open marks instead of leaving them out");
  command.add_flag("--allowed", args.allowed,
                   "draw each plane normal as its lowest-order reflection that the space group "
                   "allows within the search range");
  // Runs once parsing is complete, when count and parse_order are final. The lambda holds
  // references to command and args, which must outlive the parse.
  command.parse_complete_callback([&command, &args, lattice, cif, space_group] {
    args.space_group_given = space_group->count() > 0;
    args.lattice_after_cif =
        last_position(command.parse_order(), lattice) > last_position(command.parse_order(), cif);
  });
}

std::optional<std::string> apply_crystal_args(const CrystalArgs& args, Cell& cell,
                                              CrystalChoice& choice, Language language) {
  if (args.allowed) choice.allowed = true;
  if (!args.cif.empty()) {
    auto loaded = load_crystal(args.cif, args.block);
    if (const auto* problem = std::get_if<CrystalProblem>(&loaded)) {
      return "--cif: " + in_language(language, problem->message_ja, problem->message_en);
    }
    choice.crystal = std::get<Crystal>(std::move(loaded));
    choice.space_group = choice.crystal->space_group;
    if (!args.lattice_after_cif) cell = cell_of(choice.crystal->cell);
  }
  if (args.space_group_given) {
    // Looked up only after the cell is settled, since find_space_group takes its alpha and gamma.
    const auto found = find_space_group(args.space_group, cell.alpha, cell.gamma);
    if (const auto* problem = std::get_if<CrystalProblem>(&found)) {
      return "--space-group: " + in_language(language, problem->message_ja, problem->message_en);
    }
    choice.space_group = std::get<const gemmi::SpaceGroup*>(found);
  }
  // Either dependent option without --intensity is refused; when both are given, the message names
  // --ghosts.
  if (!args.min_intensity.empty() || args.ghosts) {
    if (args.intensity.empty()) {
      return std::string(args.ghosts ? "--ghosts" : "--min-intensity") + ": needs --intensity";
    }
  }
  if (!args.min_intensity.empty()) {
    const auto fraction = parse_number(args.min_intensity);
    // The bounds themselves are accepted: 0 and 1 pass, while '1.5' or '-0.1' is refused.
    if (!fraction || !(*fraction >= 0 && *fraction <= 1)) {
      return "--min-intensity: '" + args.min_intensity + "' is not a fraction from 0 to 1";
    }
    choice.min_intensity = *fraction;
  }
  choice.ghosts = args.ghosts;
  // Runs last, so the factors are built with the final cell and space group.
  if (!args.intensity.empty()) return apply_intensity(args.intensity, cell, choice);
  return std::nullopt;
}

}  // namespace kyrenite
