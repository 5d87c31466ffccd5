/*
 * Writes the pole or axis table as CSV. Five columns always come first; d and F, hemisphere and
 * Bragg angle columns are added as the arguments ask.
 */
#include "cli/table_csv.h"

#include <numbers>

#include "projection/kikuchi_bands.h"
#include "render/number_format.h"

namespace kyrenite {

std::string table_csv(const Tables& tables, bool axes, bool hemisphere,
                      const StructureFactors* factors, double wavelength) {
  // The axis table never gets d, F or Bragg columns, even when factors or a wavelength are given.
  const bool intensity = factors != nullptr && !axes;
  const bool bragg = wavelength > 0 && !axes;
  std::string csv = axes ? "u,v,w,x,y" : "h,k,l,x,y";
  if (intensity) csv += ",d,F";
  if (hemisphere) csv += ",hemisphere";
  csv += bragg ? ",bragg_deg\n" : "\n";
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
    if (bragg) {
      csv += ',';
      // An entry without a Bragg angle leaves the cell empty after its comma, so every row keeps
      // the header's column count; the angle is written in degrees.
      if (const auto theta = bragg_angle_of(e, wavelength)) {
        csv += round_trip_number(*theta * 180 / std::numbers::pi);
      }
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace kyrenite
