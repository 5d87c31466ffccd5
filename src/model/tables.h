#pragma once

#include <string>
#include <vector>

#include "model/vec.h"

namespace kyrenite {

inline constexpr int kTableCapacity = 5000;
inline constexpr const char* kTableFullMessage = "err : data too many";

// A stored plane pole (h k l) or zone axis [u v w]: where it lies on the map and its vector in
// the view frame (h a* + k b* + l c*, or u a + v b + w c), not normalised.
struct TableEntry {
  int i = 0, j = 0, k = 0;
  MapPoint p;          // pole_px, pole_py
  Vec3 v;              // pole_vx, pole_vy, pole_vz
  bool lower = false;  // seen on the lower hemisphere, through the upper pole
};

// The tables of one recompute. Each zone is listed by the axis-table entry of its axis; an axis
// meeting several selection rules is listed once for each.
struct Tables {
  std::vector<TableEntry> poles;
  std::vector<TableEntry> axes;
  std::vector<int> zones;
};

// What a recompute could not do.
struct RecomputeReport {
  bool pole_table_full = false;
  bool axis_table_full = false;
  bool second_table_full = false;  // the second crystal's marks

  // One line each, in the order they happened.
  std::vector<std::string> messages() const {
    std::vector<std::string> lines;
    if (pole_table_full) lines.emplace_back(kTableFullMessage);
    if (axis_table_full) lines.emplace_back(kTableFullMessage);
    if (second_table_full) lines.emplace_back(kTableFullMessage);
    return lines;
  }
};

}  // namespace kyrenite
