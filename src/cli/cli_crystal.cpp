#include "cli/cli_crystal.h"

#include <algorithm>

#include "crystal/crystal_file.h"
#include "crystal/space_group.h"

namespace kyrenite {
namespace {

// Where the option was given last, counted from the end; 0 when it was not given.
long last_position(const std::vector<CLI::Option*>& order, const CLI::Option* option) {
  const auto found = std::find(order.rbegin(), order.rend(), option);
  return found == order.rend() ? 0 : static_cast<long>(order.rend() - found);
}

Cell cell_of(const Cell& c) { return {c.a, c.b, c.c, c.alpha, c.beta, c.gamma}; }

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
  command.add_flag("--allowed", args.allowed,
                   "draw each plane normal as its lowest-order reflection that the space group "
                   "allows within the search range");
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
    const auto found = find_space_group(args.space_group, cell.alpha, cell.gamma);
    if (const auto* problem = std::get_if<CrystalProblem>(&found)) {
      return "--space-group: " + in_language(language, problem->message_ja, problem->message_en);
    }
    choice.space_group = std::get<const gemmi::SpaceGroup*>(found);
  }
  return std::nullopt;
}

}  // namespace kyrenite
