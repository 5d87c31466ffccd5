#include <benchmark/benchmark.h>

#include "geometry/index_arithmetic.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

constexpr int kRange = 20;  // the largest search range: 41³ = 68921 triples

void BM_ChkIjkAllTriples(benchmark::State& state) {
  for (auto _ : state) {
    int accepted = 0;
    for (int h = -kRange; h <= kRange; ++h) {
      for (int k = -kRange; k <= kRange; ++k) {
        for (int l = -kRange; l <= kRange; ++l) accepted += chk_ijk(h, k, l, kRange);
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
  const ViewFrame frame = build_view_frame(ProjectionInputs{});
  const Basis& reci = frame.reciprocal;
  const Mat33& CS = frame.rotation.CS;
  for (auto _ : state) {
    int accepted = 0;
    for (int h = -kRange; h <= kRange; ++h) {
      for (int k = -kRange; k <= kRange; ++k) {
        for (int l = -kRange; l <= kRange; ++l) {
          accepted += chk_ijk(h, k, l, kRange);
          const Vec3 rotated = CS.multiply(reci.combine(h, k, l));
          benchmark::DoNotOptimize(rotated.x);
          benchmark::DoNotOptimize(rotated.y);
          benchmark::DoNotOptimize(rotated.z);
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
