/*
 * Reads the numbers typed for a plane or direction as three indices, converting the hexagonal
 * four-index form, and splits one typed list into the indices of two crystals. Each failure is
 * returned as a message in Japanese and English in place of a vector.
 */
#include "geometry/typed_indices.h"

#include <algorithm>
#include <cmath>

namespace kyrenite {

std::variant<Vec3, TypedIndexProblem> typed_three_indices(const double* v, std::size_t count,
                                                          bool plane, bool hexagonal) {
  if (count == 3) return Vec3(v[0], v[1], v[2]);
  if (count != 4) {
    return TypedIndexProblem{"指数は 3 つ（六方晶では 4 つ）の数で書いてください",
                             "give three indices (four on a hexagonal cell)"};
  }
  if (!hexagonal) {
    return TypedIndexProblem{"四指数は六方晶の格子 (α = β = 90, γ = 120) でだけ使えます",
                             "four indices need a hexagonal cell (alpha = beta = 90, gamma = 120)"};
  }
  const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  // The tolerance is relative to the largest of the first three indices, so fractional input that
  // only rounds away from zero still passes; written as a negated test, it also rejects NaN.
  if (!(std::fabs(v[2] + v[0] + v[1]) <= 1e-9 * scale)) {
    return TypedIndexProblem{"四指数の三つ目は −(一つ目 + 二つ目) にしてください",
                             "the third of four indices must be -(first + second)"};
  }
  // A plane drops i, and a direction subtracts T from U and V, so [2 -1 -1 0] becomes [3 0 0].
  return plane ? Vec3(v[0], v[1], v[3]) : Vec3(v[0] - v[2], v[1] - v[2], v[3]);
}

std::variant<std::pair<Vec3, Vec3>, TypedIndexProblem> typed_index_pair(
    const std::vector<double>& v, bool plane, bool hexagonal_a, bool hexagonal_b) {
  if (v.size() < 6 || v.size() > 8) {
    return TypedIndexProblem{"結晶 A と B の指数を 3 つずつ（六方晶では 4 つ）続けて書いてください",
                             "give the indices of crystal A then of crystal B, three each (four "
                             "on a hexagonal cell)"};
  }
  // Six or eight numbers split in half, for example eight giving four to each crystal.
  std::size_t first = v.size() / 2;
  // Seven numbers mean exactly one crystal uses four indices, so seven with both crystals
  // hexagonal cannot be split and is refused.
  if (v.size() == 7) {
    if (hexagonal_a && hexagonal_b) {
      return TypedIndexProblem{"両方を三指数か、両方を四指数で書いてください",
                               "give both in three or both in four indices"};
    }
    first = hexagonal_a ? 4 : 3;
  }
  // Each half is converted on its own crystal's hexagonal flag, and A's problem is reported before
  // B is read.
  const auto a = typed_three_indices(v.data(), first, plane, hexagonal_a);
  if (const auto* bad = std::get_if<TypedIndexProblem>(&a)) return *bad;
  const auto b = typed_three_indices(v.data() + first, v.size() - first, plane, hexagonal_b);
  if (const auto* bad = std::get_if<TypedIndexProblem>(&b)) return *bad;
  return std::pair{std::get<Vec3>(a), std::get<Vec3>(b)};
}

}  // namespace kyrenite
