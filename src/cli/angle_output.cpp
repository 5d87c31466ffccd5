#include "cli/angle_output.h"

#include <vector>

#include "geometry/written_indices.h"
#include "render/number_format.h"

namespace kyrenite {
namespace {

// What the two vectors have in common is of the other kind: planes meet in a zone axis.
DirectionKind common_kind(const AngleQuestion& q) {
  return q.first.kind == DirectionKind::plane ? DirectionKind::axis : DirectionKind::plane;
}

// The common zone or plane in the form the question used.
std::vector<std::int64_t> common_indices(const AngleQuestion& q, const Indices& common) {
  if (!q.four_index) return {common.begin(), common.end()};
  const FourIndices four =
      common_kind(q) == DirectionKind::plane ? plane_to_four(common) : direction_to_four(common);
  return {four.begin(), four.end()};
}

std::string joined(const std::vector<std::int64_t>& values, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

std::string angle_text(const AngleQuestion& q, const Measurement& m) {
  std::string text = round_trip_number(m.angle_deg) + '\n';
  if (q.first.kind != q.second.kind) return text;
  if (!m.common) return text + "none (parallel)\n";
  return text + written_indices(common_kind(q), common_indices(q, *m.common)) + '\n';
}

std::string angle_json(const AngleQuestion& q, const Measurement& m) {
  std::string json = "{\"angle_deg\": " + round_trip_number(m.angle_deg);
  if (q.first.kind == q.second.kind) {
    json += common_kind(q) == DirectionKind::axis ? ", \"zone\": " : ", \"plane\": ";
    json += m.common ? "[" + joined(common_indices(q, *m.common), ", ") + "]" : "null";
  }
  return json + "}\n";
}

}  // namespace kyrenite
