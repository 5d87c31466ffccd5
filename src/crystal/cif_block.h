#pragma once

#include <gemmi/cifdoc.hpp>
#include <string>

#include "crystal/crystal.h"

namespace kyrenite {

// The crystal described by one data block; `source` names the file in the crystal and in problems.
OrProblem<Crystal> crystal_from_block(const gemmi::cif::Block& block, const std::string& source);

}  // namespace kyrenite
