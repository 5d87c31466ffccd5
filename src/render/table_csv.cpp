/*
 * Builds the CSV text of the pole or axis table. table_csv decides the optional columns once, in a
 * Columns value, and writes the header from it. It then hands each entry to write_row, which
 * appends the fields in the same order, so the header and the rows line up. Crystal A's rows come
 * first with crystal 1 and an empty variant. B's rows follow with crystal 2, their variant number
 * and no structure factors.
 */
#include "render/table_csv.h"

#include <numbers>

#include "projection/kikuchi_bands.h"
#include "render/number_format.h"

namespace kyrenite {
namespace {

// Says which optional columns are present, fixed once per table so that the header and every row
// agree; wavelength is read only when bragg is set.
struct Columns {
  bool intensity, hemisphere, bragg, crystal;
  double wavelength;
};

void write_row(const TableEntry& e, const Columns& columns, const StructureFactors* factors,
               const std::string& crystal, std::string& csv) {
  // The five fixed columns are the indices, then the map position; the integer indices go through
  // the same number formatter as the coordinates.
  const double row[] = {double(e.i), double(e.j), double(e.k), e.p.x, e.p.y};
  for (int column = 0; column < 5; ++column) {
    if (column > 0) csv += ',';
    csv += round_trip_number(row[column]);
  }
  if (columns.intensity) {
    if (factors != nullptr) {
      const Miller hkl{e.i, e.j, e.k};
      csv += ',' + round_trip_number(factors->spacing(hkl));
      csv += ',' + round_trip_number(factors->magnitude(hkl));
    } else {
      // Writes d and F as empty fields rather than leaving them out, so the columns after them
      // stay aligned.
      csv += ",,";
    }
  }
  if (columns.hemisphere) csv += e.lower ? ",lower" : ",upper";
  if (columns.bragg) {
    // The comma is written even when bragg_angle_of gives nothing, which leaves an empty field.
    csv += ',';
    if (const auto theta = bragg_angle_of(e, columns.wavelength)) {
      // Converts radians to degrees, e.g. 0.5 rad becomes about 28.65.
      csv += round_trip_number(*theta * 180 / std::numbers::pi);
    }
  }
  if (columns.crystal) csv += ',' + crystal;
  csv += '\n';
}

}  // namespace

std::string table_csv(const Tables& tables, bool axes, bool hemisphere,
                      const StructureFactors* factors, double wavelength,
                      const SecondTables* second) {
  // Intensity and Bragg columns belong only to the pole table, so the axis table drops them even
  // when factors or a wavelength are given.
  const Columns columns{factors != nullptr && !axes, hemisphere, wavelength > 0 && !axes,
                        second != nullptr, wavelength};
  std::string csv = axes ? "u,v,w,x,y" : "h,k,l,x,y";
  if (columns.intensity) csv += ",d,F";
  if (columns.hemisphere) csv += ",hemisphere";
  if (columns.bragg) csv += ",bragg_deg";
  csv += columns.crystal ? ",crystal,variant\n" : "\n";
  for (const TableEntry& e : axes ? tables.axes : tables.poles) {
    // For A the crystal field carries its own trailing comma, so "1," is followed by an empty
    // variant.
    write_row(e, columns, factors, "1,", csv);
  }
  if (second == nullptr) return csv;
  // B's structure factors are unknown: its d and F stay empty.
  for (const SecondEntry& s : axes ? second->axes : second->poles) {
    write_row(s.entry, columns, nullptr, "2," + std::to_string(s.variant), csv);
  }
  return csv;
}

}  // namespace kyrenite
