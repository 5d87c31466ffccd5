#pragma once

#include <string>
#include <string_view>

#include "crystal/crystal.h"

namespace kyrenite {

// Reads a crystal from a CIF file (small-molecule or mmCIF): its first data block, or the block
// named `block` when that is not empty. Any fault of the file is a problem that names it.
OrProblem<Crystal> load_crystal(const std::string& path, const std::string& block = "");

// The same from text already in memory; `source` names it in the crystal and in problems.
OrProblem<Crystal> read_crystal(std::string_view text, const std::string& source,
                                const std::string& block = "");

}  // namespace kyrenite
