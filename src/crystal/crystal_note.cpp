#include "crystal/crystal_note.h"

#include "crystal/space_group.h"

namespace kyrenite {

std::string crystal_note(const Crystal& crystal, const gemmi::SpaceGroup* group) {
  std::string note = "Crystal: " + crystal.name;
  if (!crystal.formula.empty()) note += " (" + crystal.formula + ")";
  return note + ", space group " + (group ? space_group_label(group) : "none (as P 1)");
}

std::vector<std::string> crystal_notes(const std::optional<Crystal>& crystal,
                                       const gemmi::SpaceGroup* group) {
  if (!crystal) return {};
  return {crystal_note(*crystal, group)};
}

}  // namespace kyrenite
