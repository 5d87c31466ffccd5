/*
 * Builds the CSV in one pass. The header is the file's own columns followed by the position
 * columns. Then each plotted point writes the fields of its source row, found by point.row, and
 * after them its coordinates, its hemisphere and, for orientations, the member's indices.
 */
#include "cli/data_csv.h"

#include "files/csv_records.h"
#include "render/number_format.h"

namespace kyrenite {

std::string data_csv(const PlotData& data, const std::vector<PlottedPoint>& points) {
  const bool members = data.kind == DataKind::orientations;
  std::string csv;
  for (const std::string& column : data.columns) csv += csv_field(column) + ',';
  // The h,k,l columns are named only for orientation data, matching the member indices appended
  // per row below.
  csv += members ? "x,y,hemisphere,h,k,l\n" : "x,y,hemisphere\n";
  for (const PlottedPoint& point : points) {
    for (const std::string& field : data.rows[point.row].fields) csv += csv_field(field) + ',';
    csv += round_trip_number(point.p.x) + ',' + round_trip_number(point.p.y);
    csv += point.lower ? ",lower" : ",upper";
    if (members) {
      for (const double index : {point.member.x, point.member.y, point.member.z}) {
        csv += ',' + round_trip_number(index);
      }
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace kyrenite
