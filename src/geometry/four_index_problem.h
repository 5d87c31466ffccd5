#pragma once

#include <array>

#include "geometry/input_check.h"
#include "model/inputs.h"

namespace kyrenite {

// The refusal of a four-index plane (h k i l) or direction [u v t w] whose third index is not
// -(first + second), in the words of the command line: "(1 1 1 0) is not a four-index plane:
// i must be -(h+k) = -2", and in Japanese for the window.
InputProblem four_index_problem(DirectionKind kind, const std::array<double, 4>& four);

}  // namespace kyrenite
