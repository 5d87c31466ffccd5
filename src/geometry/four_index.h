#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "geometry/zone_law.h"

namespace kyrenite {

// Miller-Bravais indices of a hexagonal cell: (h k i l) of a plane or [u v t w] of a direction.
using FourIndices = std::array<std::int64_t, 4>;

// (h k i l) -> (h k l); none unless i = -(h + k).
std::optional<Indices> plane_from_four(const FourIndices& hkil);

// [u v t w] -> [u-t v-t w], the same vector on the three axes a, b, c; none unless t = -(u + v).
std::optional<Indices> direction_from_four(const FourIndices& uvtw);

// hex_plane_index and hex_axis_index in whole numbers: (h k -(h+k) l), and
// [2U-V 2V-U -(U+V) 3W] divided by 3 where all can be, so a reduced direction stays reduced.
FourIndices plane_to_four(const Indices& hkl);
FourIndices direction_to_four(const Indices& uvw);

}  // namespace kyrenite
