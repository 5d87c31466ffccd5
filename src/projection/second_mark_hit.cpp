/*
 * Finds and locates crystal B's marks. second_mark_at turns each stored map point into canvas
 * twips through the display placement and keeps the nearest within reach. second_mark_position
 * finds a mark's map point by variant and indices. second_view_vector rebuilds the mark's vector
 * from B's cell and the variant's orientation, turned like the table fill.
 */
#include "projection/second_mark_hit.h"

#include <cmath>

#include "geometry/lattice_basis.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {
namespace {

const std::vector<SecondEntry>& marked(const SecondTables& tables, ShownKind shown) {
  return shown == ShownKind::planes ? tables.poles : tables.axes;
}

bool names(const SecondEntry& s, const SecondMark& m) {
  const TableEntry& e = s.entry;
  return s.variant == m.variant && e.i == m.mark.index[0] && e.j == m.mark.index[1] &&
         e.k == m.mark.index[2];
}

}  // namespace

std::optional<SecondHit> second_mark_at(const SecondTables& tables, ShownKind shown,
                                        double map_diameter, double x, double y, double reach) {
  const Placement display = display_placement(map_diameter);
  const SecondEntry* nearest = nullptr;
  // Squared distances avoid a root per mark. The strict test keeps the earlier of two equal marks,
  // and the null case still accepts a mark exactly at reach. A reach of 30 starts best at 900.
  double best = reach * reach;
  for (const SecondEntry& s : marked(tables, shown)) {
    const double dx = x - 座標変換x(display, s.entry.p.x);
    const double dy = y - 座標変換y(display, s.entry.p.y);
    const double d2 = dx * dx + dy * dy;
    if (d2 < best || (d2 == best && nearest == nullptr)) {
      best = d2;
      nearest = &s;
    }
  }
  if (nearest == nullptr) return std::nullopt;
  const TableEntry& e = nearest->entry;
  return SecondHit{{{marked_kind(shown), {e.i, e.j, e.k}}, nearest->variant}, std::sqrt(best)};
}

std::optional<MapPoint> second_mark_position(const SecondTables& tables, ShownKind shown,
                                             const SecondMark& mark) {
  // A mark of the other kind cannot be in the shown table, so no search is made.
  if (mark.mark.kind != marked_kind(shown)) return std::nullopt;
  for (const SecondEntry& s : marked(tables, shown)) {
    // The first entry with the same variant and indices wins.
    if (names(s, mark)) return s.entry.p;
  }
  return std::nullopt;
}

std::optional<Vec3> second_view_vector(const ViewFrame& frame, const SecondCrystal& second,
                                       const SecondMark& mark) {
  // Only the first orientation carrying the variant is used, and the bases are rebuilt on each
  // call.
  for (std::size_t i = 0; i < second.variants.size(); ++i) {
    if (second.variants[i] != mark.variant) continue;
    const Basis real = calc_real_basis(second.cell);
    // Planes use B's reciprocal basis and axes its real one, as fill_second_crystal does for poles
    // and axes.
    const Basis own = mark.mark.kind == DirectionKind::plane ? calc_reci_basis(real) : real;
    const Basis seen = turn_basis_into_view(frame.rotation, frame.turn,
                                            second_basis_in_first(own, second.orientations[i]));
    return seen.combine(static_cast<double>(mark.mark.index[0]),
                        static_cast<double>(mark.mark.index[1]),
                        static_cast<double>(mark.mark.index[2]));
  }
  return std::nullopt;
}

}  // namespace kyrenite
