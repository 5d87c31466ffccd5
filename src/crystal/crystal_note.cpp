/*
 * Writes the one-line note that a printed page carries about a loaded crystal, in English or
 * Japanese.
 */
#include "crystal/crystal_note.h"

#include "crystal/space_group.h"

namespace kyrenite {

std::string crystal_note(const Crystal& crystal, const gemmi::SpaceGroup* group,
                         Language language) {
  const bool ja = language == Language::ja;
  std::string note = (ja ? "結晶: " : "Crystal: ") + crystal.name;
  if (!crystal.formula.empty()) note += " (" + crystal.formula + ")";
  const std::string none = ja ? "なし (P 1 として扱う)" : "none (as P 1)";
  // The group shown is the argument, not crystal.space_group; a null group reads as none, treated
  // as P 1.
  return note + (ja ? "、空間群 " : ", space group ") + (group ? space_group_label(group) : none);
}

std::vector<std::string> crystal_notes(const std::optional<Crystal>& crystal,
                                       const gemmi::SpaceGroup* group, Language language) {
  if (!crystal) return {};
  return {crystal_note(*crystal, group, language)};
}

}  // namespace kyrenite
