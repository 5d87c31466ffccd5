/*
 * Writes a pole or axis table as CSV: a header, then one row per entry with three indices and x,
 * y. The columns are read through pointers into the state's vectors.
 */
#include "app/table_csv.h"

#include "render/number_format.h"

namespace kyrenite {
namespace {

struct TableColumns {
  const std::vector<double>* values[5];
  int count;
};

TableColumns columns(const State& s, bool axes) {
  if (axes) return {{&s.axis_u, &s.axis_v, &s.axis_w, &s.axis_px, &s.axis_py}, s.axis_count};
  return {{&s.pole_h, &s.pole_k, &s.pole_l, &s.pole_px, &s.pole_py}, s.pole_count};
}

}  // namespace

std::string table_csv(const State& s, bool axes) {
  std::string csv = axes ? "u,v,w,x,y\n" : "h,k,l,x,y\n";
  const TableColumns table = columns(s, axes);
  // Rows come from the stored count; at() throws if a column is shorter than that.
  for (int row = 0; row < table.count; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (column > 0) csv += ',';
      csv += round_trip_number(table.values[column]->at(static_cast<std::size_t>(row)));
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace kyrenite
