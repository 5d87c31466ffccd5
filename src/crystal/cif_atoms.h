#pragma once

#include <gemmi/cifdoc.hpp>
#include <string>
#include <vector>

#include "crystal/crystal.h"

namespace kyrenite {

// The atom sites of a small-molecule CIF block (_atom_site_fract_x ...), or why they cannot be
// used; a block without atom sites gives none. `where` starts the message.
OrProblem<std::vector<AtomSite>> block_atoms(const gemmi::cif::Block& block,
                                             const std::string& where);

}  // namespace kyrenite
