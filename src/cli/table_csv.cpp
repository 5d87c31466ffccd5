#include "cli/table_csv.h"

#include "render/number_format.h"

namespace kyrenite {

std::string table_csv(const Tables& tables, bool axes, bool hemisphere,
                      const StructureFactors* factors) {
  const bool intensity = factors != nullptr && !axes;
  std::string csv = axes ? "u,v,w,x,y" : "h,k,l,x,y";
  if (intensity) csv += ",d,F";
  csv += hemisphere ? ",hemisphere\n" : "\n";
  for (const TableEntry& e : axes ? tables.axes : tables.poles) {
    const double row[] = {double(e.i), double(e.j), double(e.k), e.p.x, e.p.y};
    for (int column = 0; column < 5; ++column) {
      if (column > 0) csv += ',';
      csv += round_trip_number(row[column]);
    }
    if (intensity) {
      const Miller hkl{e.i, e.j, e.k};
      csv += ',' + round_trip_number(factors->spacing(hkl));
      csv += ',' + round_trip_number(factors->magnitude(hkl));
    }
    if (hemisphere) csv += e.lower ? ",lower" : ",upper";
    csv += '\n';
  }
  return csv;
}

}  // namespace kyrenite
