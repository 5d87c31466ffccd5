#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "model/devices.h"
#include "model/display_list.h"
#include "projection/pipeline.h"
#include "render/headless_application.h"
#include "render/qt_text_metrics.h"
#include "render/replay.h"

namespace kyrenite {
namespace {

constexpr double kCanvasWidth = 9255, kCanvasHeight = 8295;
constexpr double kDpi = 96;

void ensure_gui() {
  static char name[] = "replay_bench";
  static const HeadlessApplication application(name);
}

// Replay of the default picture computed at the given search range onto a canvas-sized image.
void BM_ReplayCanvas(benchmark::State& state) {
  ensure_gui();
  const QtTextMetrics metrics;
  DisplayList canvas(kCanvasWidth, kCanvasHeight, metrics);
  DisplayList window(kCanvasWidth, kCanvasHeight, metrics);
  Devices devices{&canvas, &window, &window};
  State s;
  s.skr = static_cast<double>(state.range(0));
  calc_and_draw(s, devices);
  QImage image(static_cast<int>(kCanvasWidth * kDpi / 1440),
               static_cast<int>(kCanvasHeight * kDpi / 1440), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    replay(canvas, painter, kDpi / 1440);
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(canvas.items().size()));
}
BENCHMARK(BM_ReplayCanvas)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// What one redraw of the window costs: the recompute measuring labels with the Qt fonts, then the
// replay. The metrics live as long as the window's do, so their width cache is warm after the
// first redraw, as it is in the window.
void BM_RedrawWindow(benchmark::State& state) {
  ensure_gui();
  const QtTextMetrics metrics;
  DisplayList canvas(kCanvasWidth, kCanvasHeight, metrics);
  DisplayList window(kCanvasWidth, kCanvasHeight, metrics);
  Devices devices{&canvas, &window, &window};
  State s;
  s.skr = static_cast<double>(state.range(0));
  QImage image(static_cast<int>(kCanvasWidth * kDpi / 1440),
               static_cast<int>(kCanvasHeight * kDpi / 1440), QImage::Format_RGB32);
  for (auto _ : state) {
    calc_and_draw(s, devices);
    image.fill(Qt::white);
    QPainter painter(&image);
    replay(canvas, painter, kDpi / 1440);
  }
  state.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_RedrawWindow)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kyrenite
