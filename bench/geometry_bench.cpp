#include <benchmark/benchmark.h>

#include "geometry/index_arithmetic.h"
#include "geometry/projection_frame.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

constexpr int kRange = 20;  // the largest search range: 41³ = 68921 triples

void BM_ChkIjkAllTriples(benchmark::State& state) {
  State s;
  for (auto _ : state) {
    int accepted = 0;
    for (int h = -kRange; h <= kRange; ++h) {
      for (int k = -kRange; k <= kRange; ++k) {
        for (int l = -kRange; l <= kRange; ++l) accepted += chk_ijk(s, h, k, l, kRange);
      }
    }
    benchmark::DoNotOptimize(accepted);
  }
  state.SetItemsProcessed(state.iterations() * 68921);
}
BENCHMARK(BM_ChkIjkAllTriples)->Unit(benchmark::kMicrosecond);

// Every triple tested, and every one formed on the reciprocal basis and rotated into the frame,
// accepted or not: an upper bound for one enumeration.
void BM_ChkFormAndRotateAllTriples(benchmark::State& state) {
  State s;
  build_view_frame(s);
  for (auto _ : state) {
    int accepted = 0;
    for (int h = -kRange; h <= kRange; ++h) {
      for (int k = -kRange; k <= kRange; ++k) {
        for (int l = -kRange; l <= kRange; ++l) {
          accepted += chk_ijk(s, h, k, l, kRange);
          const double x = h * s.reci_xa + k * s.reci_xb + l * s.reci_xc;
          const double y = h * s.reci_ya + k * s.reci_yb + l * s.reci_yc;
          const double z = h * s.reci_za + k * s.reci_zb + l * s.reci_zc;
          benchmark::DoNotOptimize(rotax(s, x, y, z));
          benchmark::DoNotOptimize(rotay(s, x, y, z));
          benchmark::DoNotOptimize(rotaz(s, x, y, z));
        }
      }
    }
    benchmark::DoNotOptimize(accepted);
  }
  state.SetItemsProcessed(state.iterations() * 68921);
}
BENCHMARK(BM_ChkFormAndRotateAllTriples)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kyrenite
