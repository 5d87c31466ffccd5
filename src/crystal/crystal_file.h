#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "crystal/crystal.h"

namespace kyrenite {

// The largest crystal file read. The program takes a cell and a space group from it; a larger
// file is refused before it is parsed.
inline constexpr std::size_t kMaxCrystalFileBytes = std::size_t{64} << 20;

// Reads a crystal from a CIF file (small-molecule or mmCIF): its first data block, or the block
// named `block` when that is not empty. Only an ordinary file of at most
// kMaxCrystalFileBytes is read. Any fault of the file is a problem that names it.
OrProblem<Crystal> load_crystal(const std::string& path, const std::string& block = "");

// The same from text already in memory; `source` names it in the crystal and in problems.
OrProblem<Crystal> read_crystal(std::string_view text, const std::string& source,
                                const std::string& block = "");

}  // namespace kyrenite
