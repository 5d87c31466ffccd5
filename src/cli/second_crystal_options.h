#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/language.h"
#include "model/second_crystal_choice.h"
#include "scene/two_crystals.h"

namespace kyrenite {

// The second crystal's options as typed; empty: not given.
struct SecondCrystalArgs {
  std::vector<std::string> lattice;
  std::string cif, block, space_group;
  std::string relationship;
  std::vector<std::string> planes, directions, twin;
  std::string variant, variants;
  bool space_group_given = false;  // known once parsed
};

// --second-lattice, --second-cif, --second-block, --second-space-group and the relationship:
// --relationship, --parallel-planes with --parallel-directions, or --twin.
void add_second_crystal_options(CLI::App& command, SecondCrystalArgs& args);

// --variant N and --variants all.
void add_variant_options(CLI::App& command, SecondCrystalArgs& args);

// Whether any relationship was asked for.
bool second_crystal_given(const SecondCrystalArgs& args);

// --variant and --variants over the choice; why the number is unusable otherwise.
std::optional<std::string> apply_variant_args(const SecondCrystalArgs& args,
                                              SecondCrystalChoice& choice);

// Crystal B and its relationship to A, as the options give them.
struct SecondCrystalSettings {
  SecondCrystalChoice choice;
  CrystalSymmetry b;
  RelatedCrystals related;
};

// Reads the options against crystal A; why they are unusable otherwise (one line, naming the
// option). Nothing when no relationship was asked for.
std::optional<std::string> apply_second_crystal_args(const SecondCrystalArgs& args,
                                                     const CrystalSymmetry& a, Language language,
                                                     std::optional<SecondCrystalSettings>& out);

// The same from a saved choice (a session's).
std::optional<std::string> apply_second_crystal_choice(const SecondCrystalChoice& choice,
                                                       const CrystalSymmetry& a, Language language,
                                                       std::optional<SecondCrystalSettings>& out);

}  // namespace kyrenite
