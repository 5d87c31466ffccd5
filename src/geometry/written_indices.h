#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/four_index.h"
#include "model/inputs.h"

namespace kyrenite {

// "(h k l)" for a plane, "[u v w]" for a direction; four indices likewise.
std::string written_indices(DirectionKind kind, const std::vector<std::int64_t>& indices);
std::string written_indices(DirectionKind kind, const Indices& indices);
std::string written_indices(DirectionKind kind, const FourIndices& indices);

}  // namespace kyrenite
