#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crystal/crystal.h"
#include "model/language.h"

namespace kyrenite {

// What the printed page says about the crystal, e.g. "Crystal: silicon (Si), space group
// F d -3 m (227)", or in Japanese. The group is the one in force, which may since have been typed
// over the file's.
std::string crystal_note(const Crystal& crystal, const gemmi::SpaceGroup* group,
                         Language language = Language::en);

// The lines the page adds under its header: that note while a crystal is loaded, else none.
std::vector<std::string> crystal_notes(const std::optional<Crystal>& crystal,
                                       const gemmi::SpaceGroup* group,
                                       Language language = Language::en);

}  // namespace kyrenite
