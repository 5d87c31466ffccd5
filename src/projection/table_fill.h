#pragma once

#include <optional>
#include <vector>

#include "geometry/lattice_basis.h"
#include "model/inputs.h"
#include "model/tables.h"
#include "projection/index_enumeration.h"
#include "projection/projections.h"

namespace kyrenite {

enum class Fill { complete, full };

// A candidate entry: its indices and its vector in the view frame.
struct Candidate {
  int i = 0, j = 0, k = 0;
  Vec3 v;
};

// Every enumerated direction is its own candidate (a type, not a function, so that it inlines).
struct EachDirection {
  std::optional<Candidate> operator()(const Candidate& c) const { return c; }
};

// Enumerates the vectors of the turned basis; choose(candidate) says what stands for each
// direction (or nothing). Stores every chosen one on the hemisphere drawn in `table` and calls
// stored(entry) for it. Stops with Fill::full when a candidate finds the table at its capacity.
template <class Stored, class Choose = EachDirection>
Fill fill_table(const ProjectionInputs& inputs, const Basis& turned, std::vector<TableEntry>& table,
                Stored&& stored, Choose&& choose = EachDirection{}) {
  Fill fill = Fill::complete;
  for_each_index_vector(inputs, turned, [&](int i, int j, int k, const Vec3& v) {
    const std::optional<Candidate> c = choose(Candidate{i, j, k, v});
    if (!c) return Visit::next;
    if (static_cast<int>(table.size()) >= kTableCapacity) {
      fill = Fill::full;
      return Visit::stop;
    }
    const auto placed = place(inputs.projection, inputs.hemisphere, c->v);
    if (!placed) return Visit::next;
    table.push_back({c->i, c->j, c->k, placed->p, c->v, placed->lower});
    stored(table.back());
    return Visit::next;
  });
  return fill;
}

}  // namespace kyrenite
