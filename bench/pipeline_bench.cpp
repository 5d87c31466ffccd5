#include <benchmark/benchmark.h>

#include "model/devices.h"
#include "model/canvas_geometry.h"
#include "model/display_list.h"
#include "projection/pipeline.h"

namespace kyrenite {
namespace {

// One recompute into a display list, as a click on 計算 does; range 20 fills both tables.
void BM_CalcAndDraw(benchmark::State& bench) {
  State s;
  s.skr = static_cast<double>(bench.range(0));
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  DisplayList window(10275, 12115);
  Devices devices{&canvas, &window, nullptr};
  for (auto _ : bench) {
    calc_and_draw(s, devices);
    benchmark::DoNotOptimize(canvas.items().data());
  }
  bench.counters["poles"] = s.pole_count;
  bench.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_CalcAndDraw)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kyrenite
