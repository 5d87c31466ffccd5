/*
 * Writes whole-number indices as text, in parentheses for a plane and in brackets for a direction,
 * with one space between indices. The fixed-size forms are copied into a vector and share one
 * formatter.
 */
#include "geometry/written_indices.h"

namespace kyrenite {

std::string written_indices(DirectionKind kind, const std::vector<std::int64_t>& indices) {
  const bool plane = kind == DirectionKind::plane;
  std::string text = plane ? "(" : "[";
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) text += ' ';
    // Negative indices keep their minus sign, so a plane prints as (1 -1 0).
    text += std::to_string(indices[i]);
  }
  return text + (plane ? ")" : "]");
}

std::string written_indices(DirectionKind kind, const Indices& indices) {
  return written_indices(kind, std::vector<std::int64_t>{indices.begin(), indices.end()});
}

std::string written_indices(DirectionKind kind, const FourIndices& indices) {
  return written_indices(kind, std::vector<std::int64_t>{indices.begin(), indices.end()});
}

}  // namespace kyrenite
