#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/tables.h"
#include "model/vec.h"
#include "projection/box_grid.h"

namespace kyrenite {

// A label to place: the centre and radius of its mark, and the label's size, in twips. An
// essential label (the centre pole and the lowest indices) that finds no free spot may cover other
// marks rather than be left out; it still never overlaps another label.
struct LabelSpot {
  double X = 0, Y = 0, mark_r = 0;
  double w = 0, h = 0;
  bool essential = false;
};

// The labels kept at any density: the pole at the centre and indices no larger than 1, so that
// the {1 0 0}, {1 1 0} and {1 1 1} families are never the ones dropped.
bool essential_label(const TableEntry& entry);

// The order in which labels claim their places: the pole at the centre of the map first, then the
// essential labels, then the shorter index vector, then the smaller h² + k² + l², then table
// order. In a cubic cell the essential labels are the shortest vectors anyway; in others a short
// vector with larger indices must not crowd out a {1 1 0}.
std::vector<std::size_t> label_priority(const std::vector<TableEntry>& table);

// The top-left corner of each label, or nothing for a label that fits nowhere. Labels are placed
// in `order`, each at the first spot around its mark where it overlaps no placed label and no
// other label's mark and stays within `bounds`; the print layout's own spot is tried first.
// Essential labels that fit nowhere then take the first spot clear of labels alone.
std::vector<std::optional<MapPoint>> place_labels(const std::vector<LabelSpot>& spots,
                                                  const std::vector<std::size_t>& order,
                                                  const Box& bounds);

}  // namespace kyrenite
