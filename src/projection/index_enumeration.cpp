#include "projection/index_enumeration.h"

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace kyrenite {
namespace {
// Five times the entry cap of 20: keeps index arithmetic inside int and a run to a few seconds.
constexpr double kMaxSearchRange = 100;
}  // namespace

int rounded_search_range(double skr) {
  if (std::isnan(skr)) return 0;
  const double rounded = std::nearbyint(skr);
  if (rounded > kMaxSearchRange) return static_cast<int>(kMaxSearchRange);
  if (rounded < -kMaxSearchRange) return static_cast<int>(-kMaxSearchRange);
  return static_cast<int>(rounded);
}

SearchBounds::SearchBounds(const ProjectionInputs& inputs, const Basis& basis)
    : S_(rounded_search_range(inputs.range)) {
  const double L = length_cut_off_factor(inputs);
  // A vector exactly on the cut-off comes out a few ulps longer or shorter depending on rounding;
  // it belongs inside.
  const auto limit = [L](const Vec3& e) {
    return ((L * e.x) * (L * e.x) + (L * e.y) * (L * e.y) + (L * e.z) * (L * e.z)) *
           (1 + kLengthTolerance);
  };
  Ta_ = limit(basis.a);
  Tb_ = limit(basis.b);
  Tc_ = limit(basis.c);
}

std::span<const ReducedTriple> reduced_triples(int S) {
  static std::array<std::once_flag, kLargestKeptRange + 1> made;
  static std::array<std::vector<ReducedTriple>, kLargestKeptRange + 1> kept;
  std::call_once(made.at(static_cast<std::size_t>(S)), [S] {
    auto& triples = kept[static_cast<std::size_t>(S)];
    for (int i = -S; i <= S; ++i) {
      for (int j = -S; j <= S; ++j) {
        for (int k = -S; k <= S; ++k) {
          if (chk_ijk(i, j, k, S)) triples.push_back({i, j, k});
        }
      }
    }
  });
  return kept[static_cast<std::size_t>(S)];
}

double length_cut_off_factor(const ProjectionInputs& inputs) {
  return inputs.symmetric ? inputs.diameter : 10 * inputs.range;
}

}  // namespace kyrenite
