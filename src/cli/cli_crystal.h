#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "crystal/crystal.h"
#include "crystal/structure_factor.h"
#include "model/inputs.h"
#include "model/language.h"

namespace kyrenite {

// The crystal options as typed.
struct CrystalArgs {
  std::string cif, block, space_group;
  std::string intensity;      // "xray", "electron" or empty
  std::string min_intensity;  // a fraction as typed; empty: none
  bool ghosts = false;
  bool allowed = false;
  // Known once parsed: whether --space-group was given (a blank one means none), and whether
  // --lattice came after --cif (the later of the two sets the cell).
  bool space_group_given = false;
  bool lattice_after_cif = false;
};

// What the crystal options settle for the drawing.
struct CrystalChoice {
  std::optional<Crystal> crystal;                  // read from --cif
  const gemmi::SpaceGroup* space_group = nullptr;  // --space-group, else the file's; null: P 1
  bool allowed = false;  // draw each plane direction as its lowest allowed reflection
  // --intensity: the structure factors of the file's atoms in the cell and group in force.
  std::shared_ptr<const StructureFactors> structure_factors;
  double min_intensity = 0;  // leave out poles weaker than this fraction of the strongest
  bool ghosts = false;       // draw extinct reflections as faint open marks
};

// `lattice` is the --lattice option, which the file's cell yields to when it comes later.
void add_crystal_options(CLI::App& command, CrystalArgs& args, const CLI::Option* lattice);

// Reads --cif into `choice` and `cell` (unless --lattice came later), then the space group.
// Returns why the file or the symbol is unusable, naming the option.
std::optional<std::string> apply_crystal_args(const CrystalArgs& args, Cell& cell,
                                              CrystalChoice& choice,
                                              Language language = Language::en);

}  // namespace kyrenite
