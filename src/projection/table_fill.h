#pragma once

#include <vector>

#include "geometry/lattice_basis.h"
#include "model/inputs.h"
#include "model/tables.h"
#include "projection/index_enumeration.h"
#include "projection/stereographic.h"

namespace kyrenite {

enum class Fill { complete, full };

// Enumerates the vectors of the turned basis, stores every one on the shown side in `table` and
// calls stored(entry) for it. Stops with Fill::full when a candidate finds the table at its
// capacity.
template <class Stored>
Fill fill_table(const ProjectionInputs& inputs, const Basis& turned,
                std::vector<TableEntry>& table, Stored&& stored) {
  Fill fill = Fill::complete;
  for_each_index_vector(inputs, turned, [&](int i, int j, int k, const Vec3& v) {
    if (static_cast<int>(table.size()) >= kTableCapacity) {
      fill = Fill::full;
      return Visit::stop;
    }
    const auto prj = calc_projected_r_point(v);
    if (!prj) return Visit::next;
    table.push_back({i, j, k, map_point(*prj), v});
    stored(table.back());
    return Visit::next;
  });
  return fill;
}

}  // namespace kyrenite
