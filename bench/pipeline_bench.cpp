#include <benchmark/benchmark.h>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "scene/pipeline.h"

namespace kyrenite {
namespace {

// One recompute into a display list, as a click on 計算 does; range 20 fills both tables.
void BM_CalcAndDraw(benchmark::State& bench) {
  ProjectionInputs inputs;
  inputs.range = static_cast<double>(bench.range(0));
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  Projection projection;
  for (auto _ : bench) {
    projection = calc_and_draw(inputs, WulffNet{}, 15000, canvas);
    benchmark::DoNotOptimize(canvas.items().data());
  }
  bench.counters["poles"] = static_cast<double>(projection.tables.poles.size());
  bench.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_CalcAndDraw)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The same recompute with and without label placement (second argument 1: --declutter);
// placement should cost less than the recompute itself.
void BM_CalcAndDrawPlacement(benchmark::State& bench) {
  ProjectionInputs inputs;
  inputs.range = static_cast<double>(bench.range(0));
  inputs.declutter = bench.range(1) != 0;
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  for (auto _ : bench) {
    calc_and_draw(inputs, WulffNet{}, 15000, canvas);
    benchmark::DoNotOptimize(canvas.items().data());
  }
  std::size_t labels = 0;
  for (const DisplayItem& item : canvas.items()) labels += item.kind == DisplayItem::Kind::text;
  bench.counters["labels"] = static_cast<double>(labels);
}
BENCHMARK(BM_CalcAndDrawPlacement)
    ->ArgsProduct({{10, 20}, {0, 1}})
    ->ArgNames({"range", "declutter"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kyrenite
