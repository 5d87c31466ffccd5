#include "projection/poles_and_axes.h"

#include <algorithm>
#include <cstdlib>

#include "crystal/reflection_conditions.h"
#include "crystal/structure_factor.h"
#include "geometry/index_arithmetic.h"
#include "projection/reflection_strength.h"

namespace kyrenite {
namespace {

bool is(int u, int v, int w, int eu, int ev, int ew) { return u == eu && v == ev && w == ew; }

// How many times the axis opens a zone: once for each selection rule it satisfies, in rule order.
int zone_rules_met(int u, int v, int w) {
  const bool unit_indices = std::abs(u) <= 1 && std::abs(v) <= 1 && std::abs(w) <= 1;
  const bool unit_w = w == 1 || w == -1;
  const bool rules[] = {
      unit_indices,
      is(u, v, w, 1, 2, 0),
      is(u, v, w, -1, -2, 0),
      is(u, v, w, 2, 1, 0),
      is(u, v, w, -2, -1, 0),
      u == 1 && v == 1 && unit_w,
      u == -1 && v == -1 && unit_w,
  };
  int met = 0;
  for (bool rule : rules) met += rule ? 1 : 0;
  return met;
}

// The direction's lowest-order reflection n (h k l) that the space group allows within the search
// range, and that the atoms do not extinguish when their structure factors are given, with its
// vector n g.
class AllowedReflection {
 public:
  AllowedReflection(const ProjectionInputs& inputs, const Basis& turned)
      : conditions_(inputs.space_group),
        factors_(inputs.structure_factors),
        bounds_(inputs, turned),
        turned_(turned) {}

  std::optional<Candidate> operator()(const Candidate& c) const {
    const auto within = [this](const Miller& m) {
      return bounds_.index_within(m[0], m[1], m[2]) &&
             bounds_.length_within(turned_.combine(m[0], m[1], m[2]));
    };
    const auto extinct = [this](const Miller& m) { return is_extinct(*factors_, m); };
    const auto order = factors_
                           ? lowest_allowed_order(conditions_, {c.i, c.j, c.k}, within, extinct)
                           : lowest_allowed_order(conditions_, {c.i, c.j, c.k}, within);
    if (!order) return std::nullopt;
    const int n = *order;
    if (n == 1) return c;
    return Candidate{n * c.i, n * c.j, n * c.k, turned_.combine(n * c.i, n * c.j, n * c.k)};
  }

 private:
  ReflectionConditions conditions_;
  std::shared_ptr<const StructureFactors> factors_;
  SearchBounds bounds_;
  const Basis& turned_;
};

// At most every triple of the search cube, and never more than a table holds: one allocation.
std::size_t table_size_bound(const ProjectionInputs& inputs) {
  const long side = 2L * std::max(rounded_search_range(inputs.range), 0) + 1;
  return static_cast<std::size_t>(std::min<long>(side * side * side, kTableCapacity));
}

}  // namespace

Fill fill_plane_poles(const ProjectionInputs& inputs, const ViewFrame& frame, Tables& tables) {
  tables.poles.clear();
  tables.poles.reserve(table_size_bound(inputs));
  const auto nothing = [](const TableEntry&) {};
  const Fill fill = inputs.allowed_only
                        ? fill_table(inputs, frame.turned_reciprocal, tables.poles, nothing,
                                     AllowedReflection(inputs, frame.turned_reciprocal))
                        : fill_table(inputs, frame.turned_reciprocal, tables.poles, nothing);
  drop_weak_poles(inputs, tables.poles);
  return fill;
}

Fill fill_zone_axes(const ProjectionInputs& inputs, const ViewFrame& frame, Tables& tables) {
  tables.axes.clear();
  tables.axes.reserve(table_size_bound(inputs));
  tables.zones.clear();
  return fill_table(inputs, frame.turned_real, tables.axes, [&](const TableEntry& e) {
    const int entry = static_cast<int>(tables.axes.size()) - 1;
    for (int met = zone_rules_met(e.i, e.j, e.k); met > 0; --met) tables.zones.push_back(entry);
  });
}

}  // namespace kyrenite
