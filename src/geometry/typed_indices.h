#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/vec.h"

namespace kyrenite {

// Why typed indices name no plane or direction, in both languages.
struct TypedIndexProblem {
  std::string message_ja, message_en;
};

// Three indices from three numbers, or from the four-index form of a hexagonal cell: (h k i l) is
// (h k l), [U V T W] is [U-T V-T W]; the third of four must be -(first + second).
std::variant<Vec3, TypedIndexProblem> typed_three_indices(const double* v, std::size_t count,
                                                          bool plane, bool hexagonal);

// Crystal A's indices then crystal B's, three or four each (six to eight numbers): seven numbers
// give four to the hexagonal crystal.
std::variant<std::pair<Vec3, Vec3>, TypedIndexProblem> typed_index_pair(
    const std::vector<double>& v, bool plane, bool hexagonal_a, bool hexagonal_b);

}  // namespace kyrenite
