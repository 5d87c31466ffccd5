#pragma once

#include <gemmi/cifdoc.hpp>
#include <string>
#include <vector>

#include "crystal/crystal.h"

namespace kyrenite {

// The space group of a CIF block and what the reader should be told about it.
struct BlockSymmetry {
  const gemmi::SpaceGroup* group = nullptr;  // null: the block gives no symmetry (P 1)
  std::vector<CrystalMessage> notes;
};

// The space group from the operations, the Hall symbol, the H-M symbol or the number, whichever
// the block gives. Operations win over a symbol that disagrees with them (with a note); a block
// with no symmetry at all is treated as P 1 (with a note). `where` starts every message.
OrProblem<BlockSymmetry> block_symmetry(const gemmi::cif::Block& block, const Cell& cell,
                                        const std::string& where);

}  // namespace kyrenite
