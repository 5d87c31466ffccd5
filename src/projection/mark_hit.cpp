/*
 * Links canvas marks and index vectors: the shown kind selects the poles or axes table, mark_at
 * maps a click to the nearest mark's indices, and mark_position maps indices back to their map
 * point.
 */
#include "projection/mark_hit.h"

#include "projection/plot_coordinates.h"

namespace kyrenite {
namespace {

// Indices must match exactly; the negated vector is another entry.
bool names(const TableEntry& e, const Indices& index) {
  return e.i == index[0] && e.j == index[1] && e.k == index[2];
}

}  // namespace

const std::vector<TableEntry>& marked_entries(const Tables& tables, ShownKind shown) {
  return shown == ShownKind::planes ? tables.poles : tables.axes;
}

DirectionKind marked_kind(ShownKind shown) {
  return shown == ShownKind::planes ? DirectionKind::plane : DirectionKind::axis;
}

std::optional<IndexedVector> mark_at(const Tables& tables, ShownKind shown, double map_diameter,
                                     double x, double y, double reach) {
  const Placement display = display_placement(map_diameter);
  const TableEntry* nearest = nullptr;
  // Starting at reach² admits a mark at exactly reach only while none nearer is found: with reach
  // 30, a mark 30 away gives d2 = 900 = best and is taken.
  double best = reach * reach;
  for (const TableEntry& e : marked_entries(tables, shown)) {
    const double dx = x - 座標変換x(display, e.p.x);
    const double dy = y - 座標変換y(display, e.p.y);
    const double d2 = dx * dx + dy * dy;
    // Strict < keeps the earlier of two equally near marks.
    if (d2 < best || (d2 == best && nearest == nullptr)) {
      best = d2;
      nearest = &e;
    }
  }
  if (nearest == nullptr) return std::nullopt;
  return IndexedVector{marked_kind(shown), {nearest->i, nearest->j, nearest->k}};
}

std::optional<MapPoint> mark_position(const Tables& tables, ShownKind shown,
                                      const IndexedVector& v) {
  // A direction asked of the pole table, or a plane of the axis table, finds nothing.
  if (v.kind != marked_kind(shown)) return std::nullopt;
  for (const TableEntry& e : marked_entries(tables, shown)) {
    if (names(e, v.index)) return e.p;
  }
  return std::nullopt;
}

}  // namespace kyrenite
