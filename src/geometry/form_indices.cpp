/*
 * Checks typed Miller indices and reduces them to three integers, or returns the reason in
 * Japanese and English. Three numbers are taken as (h k l). Four are accepted only on a hexagonal
 * cell whose third index is -(h + k), and that index is then dropped. Each number must be whole
 * and within ±1000, and all zero is refused.
 */
#include "geometry/form_indices.h"

#include <charconv>
#include <cmath>

namespace kyrenite {
namespace {

// Indices beyond this name no plane anyone draws.
constexpr double kMostIndex = 1000;

// to_chars with no format gives the shortest text that reads back as the same double, so 2.5 shows
// as "2.5".
std::string shortest(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::variant<std::array<int, 3>, FormIndicesProblem> form_indices(const std::vector<double>& typed,
                                                                  const Cell& cell) {
  if (typed.size() != 3 && typed.size() != 4) {
    return FormIndicesProblem{
        "指数は 3 つ（六方晶では 4 つ）です",
        "takes 3 indices (or 4 on a hexagonal cell), got " + std::to_string(typed.size())};
  }
  std::vector<int> v;
  for (const double x : typed) {
    // The negated test also rejects NaN, which fails every comparison, and infinity fails the
    // bound.
    if (!(std::fabs(x) <= kMostIndex) || x != std::floor(x)) {
      return FormIndicesProblem{shortest(x) + " は -1000 から 1000 の整数ではありません",
                                shortest(x) + " is not a whole number from -1000 to 1000"};
    }
    v.push_back(static_cast<int>(x));
  }
  if (v.size() == 4) {
    if (!is_hexagonal(cell)) {
      return FormIndicesProblem{"4 つの指数は六方晶の格子 (90, 90, 120) でだけ使えます",
                                "four indices need a hexagonal cell (alpha = beta = 90, gamma = "
                                "120)"};
    }
    if (v[2] != -(v[0] + v[1])) {
      return FormIndicesProblem{"(h k i l) では i = -(h + k) です", "(h k i l) needs i = -(h + k)"};
    }
    // Drops i, so (1 0 -1 2) becomes (1 0 2).
    v.erase(v.begin() + 2);
  }
  if (v[0] == 0 && v[1] == 0 && v[2] == 0) {
    return FormIndicesProblem{"(0 0 0) は面ではありません", "(0 0 0) is no plane"};
  }
  return std::array<int, 3>{v[0], v[1], v[2]};
}

}  // namespace kyrenite
