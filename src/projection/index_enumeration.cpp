#include "projection/index_enumeration.h"

#include <cmath>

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

double length_cut_off_factor(const ProjectionInputs& inputs) {
  return inputs.対称表示機能 ? inputs.skr1 : 10 * inputs.skr;
}

}  // namespace kyrenite
