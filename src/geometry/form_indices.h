#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "model/cell.h"

namespace kyrenite {

// Why typed indices name no form, in both languages.
struct FormIndicesProblem {
  std::string message_ja, message_en;
};

// The three indices (h k l) of a form from three typed numbers, or four on a hexagonal cell
// ((h k i l) with i = -(h + k)); each a whole number within ±1000, not all zero.
std::variant<std::array<int, 3>, FormIndicesProblem> form_indices(const std::vector<double>& typed,
                                                                  const Cell& cell);

}  // namespace kyrenite
