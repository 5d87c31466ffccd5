/*
 * Sizes the zone list and every pole and axis table up front, all filled with zeros.
 */
#include "model/state.h"

namespace kyrenite {

ZoneList::ZoneList() : columns_(kZoneColumns, std::vector<int>(kZoneSlots, 0)) {}

// Writing past a column's end grows the column with zeros instead of failing, so a zone may hold
// more than 51 poles. A zone outside 0..500 throws from at().
int& ZoneList::operator()(int slot, int zone) {
  auto& column = columns_.at(zone);
  if (slot >= static_cast<int>(column.size())) column.resize(slot + 1, 0);
  return column.at(slot);
}

// Reading past a column's end gives 0, the same as an unused slot.
int ZoneList::operator()(int slot, int zone) const {
  const auto& column = columns_.at(zone);
  return slot < static_cast<int>(column.size()) ? column[slot] : 0;
}

State::State()
    : pole_px(kTableCells), pole_py(kTableCells), pole_h(kTableCells), pole_k(kTableCells),
      pole_l(kTableCells), pole_vx(kTableCells), pole_vy(kTableCells), pole_vz(kTableCells),
      axis_px(kTableCells), axis_py(kTableCells), axis_u(kTableCells), axis_v(kTableCells),
      axis_w(kTableCells), axis_vx(kTableCells), axis_vy(kTableCells), axis_vz(kTableCells) {}

}  // namespace kyrenite
