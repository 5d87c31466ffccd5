#include <benchmark/benchmark.h>

#include "geometry/projection_frame.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "projection/index_enumeration.h"
#include "scene/pipeline.h"

namespace kyrenite {
namespace {

// The enumeration the tables run, bare: every triple of both bases within the search range is
// formed and tested, and only counted. The yardstick for BM_Tables.
void BM_BareEnumeration(benchmark::State& bench) {
  ProjectionInputs inputs;
  inputs.range = static_cast<double>(bench.range(0));
  const ViewFrame frame = build_view_frame(inputs);
  int visited = 0;
  for (auto _ : bench) {
    visited = 0;
    for (const Basis* basis : {&frame.turned_reciprocal, &frame.turned_real}) {
      for_each_index_vector(inputs, *basis, [&visited](int, int, int, const Vec3& v) {
        benchmark::DoNotOptimize(v);
        ++visited;
        return Visit::next;
      });
    }
    benchmark::DoNotOptimize(visited);
  }
  bench.counters["vectors"] = static_cast<double>(visited);
}
BENCHMARK(BM_BareEnumeration)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The recompute alone: the view frame, both tables and the zone list, nothing drawn. At range 20
// both tables reach their capacity and the enumeration stops there.
void BM_Tables(benchmark::State& bench) {
  ProjectionInputs inputs;
  inputs.range = static_cast<double>(bench.range(0));
  Projection projection;
  for (auto _ : bench) {
    recompute(inputs, projection);
    benchmark::DoNotOptimize(projection.tables.poles.data());
  }
  bench.counters["poles"] = static_cast<double>(projection.tables.poles.size());
  bench.counters["axes"] = static_cast<double>(projection.tables.axes.size());
}
BENCHMARK(BM_Tables)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// One recompute into a display list, as a click on 計算 does, into the projection kept from the
// last one; range 20 fills both tables.
void BM_CalcAndDraw(benchmark::State& bench) {
  ProjectionInputs inputs;
  inputs.range = static_cast<double>(bench.range(0));
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  Projection projection;
  for (auto _ : bench) {
    calc_and_draw(inputs, WulffNet{}, 15000, canvas, projection);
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
  Projection projection;
  for (auto _ : bench) {
    calc_and_draw(inputs, WulffNet{}, 15000, canvas, projection);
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
