#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crystal/crystal.h"

namespace kyrenite {

// What the printed page says about the crystal, e.g. "Crystal: silicon (Si), space group
// F d -3 m (227)". The group is the one in force, which may since have been typed over the file's.
std::string crystal_note(const Crystal& crystal, const gemmi::SpaceGroup* group);

// The lines the page adds under its header: that note while a crystal is loaded, else none.
std::vector<std::string> crystal_notes(const std::optional<Crystal>& crystal,
                                       const gemmi::SpaceGroup* group);

}  // namespace kyrenite
