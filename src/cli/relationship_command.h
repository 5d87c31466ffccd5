#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/cli_options.h"

namespace kyrenite {

// Declares `kyrenite relationship` with crystal A's options (--lattice, --cif, ...) and the
// second crystal's; the returned command tells whether it was given.
CLI::App* add_relationship_command(CLI::App& app, ProjectionArgs& view, bool& json);

// The relationship of the settled second crystal as text or JSON: the matrix M (rows), the number
// of variants, the misorientation of B against A with its axis, the distinct angles from variant 1
// to the others and the parallel pairs used.
std::string relationship_text(const SecondCrystalSettings& second);
std::string relationship_json(const SecondCrystalSettings& second);

}  // namespace kyrenite
