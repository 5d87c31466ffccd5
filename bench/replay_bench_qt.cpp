#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "geometry/hand_turn.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/printer_settings.h"
#include "render/headless_application.h"
#include "render/label_finish.h"
#include "render/qt_text_metrics.h"
#include "render/replay.h"
#include "render/underlay_cache.h"
#include "scene/pipeline.h"

namespace kyrenite {
namespace {

constexpr double kDpi = 96;

void ensure_gui() {
  static char name[] = "replay_bench";
  static const HeadlessApplication application(name);
}

// The window's surfaces measuring with the Qt fonts, the default state at a search range, and a
// canvas-sized image to replay onto.
struct CanvasRedraw {
  explicit CanvasRedraw(int range) {
    ensure_gui();
    inputs.range = range;
  }

  // Into the kept projection, as the window does.
  void recompute() { calc_and_draw(inputs, net, PrinterSettings{}.limit_r, canvas, last); }

  // As the canvas paints: the replay, then the labels' halos and the marks over them.
  void replay_onto_image() {
    image.fill(Qt::white);
    QPainter painter(&image);
    replay_items(canvas, painter, kDpi / kTwipsPerInch, 0, canvas.items().size(),
                 {.drawn = [](const DisplayItem& item) { return !finished_on_top(item); }});
    finish_labels(canvas, painter, kDpi / kTwipsPerInch);
  }

  const QtTextMetrics metrics;
  DisplayList canvas{kCanvasWidth, kCanvasHeight, metrics};
  ProjectionInputs inputs;
  WulffNet net;
  Projection last;
  QImage image{static_cast<int>(kCanvasWidth * kDpi / kTwipsPerInch),
               static_cast<int>(kCanvasHeight* kDpi / kTwipsPerInch), QImage::Format_RGB32};
};

// Replay of the default picture computed at the given search range onto a canvas-sized image.
void BM_ReplayCanvas(benchmark::State& state) {
  CanvasRedraw redraw(static_cast<int>(state.range(0)));
  redraw.recompute();
  for (auto _ : state) redraw.replay_onto_image();
  const auto items = static_cast<int64_t>(redraw.canvas.items().size());
  state.counters["items"] = static_cast<double>(items);
  state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_ReplayCanvas)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// What one redraw of the window costs: the recompute measuring labels with the Qt fonts, then the
// replay. The metrics live as long as the window's do, so their width cache is warm after the
// first redraw, as it is in the window.
void BM_RedrawWindow(benchmark::State& state) {
  CanvasRedraw redraw(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    redraw.recompute();
    redraw.replay_onto_image();
  }
  state.counters["items"] = static_cast<double>(redraw.canvas.items().size());
}
BENCHMARK(BM_RedrawWindow)->Arg(3)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// One frame of a drag with the net on: turn the view a little, recompute, replay onto an image
// the size of the window.
void BM_DragFrame(benchmark::State& state) {
  CanvasRedraw redraw(static_cast<int>(state.range(0)));
  redraw.net.on = true;
  QImage window(static_cast<int>(kWindowWidth * kDpi / kTwipsPerInch),
                static_cast<int>(kWindowHeight * kDpi / kTwipsPerInch), QImage::Format_RGB32);
  redraw.recompute();
  const Projection& last = redraw.last;
  // As the canvas paints: the net from its kept picture, the crystal over it.
  UnderlayCache underlay;
  const QSize canvas_pixels = redraw.image.size();
  const QPoint canvas_at(static_cast<int>(480 * kDpi / kTwipsPerInch),
                         static_cast<int>(2400 * kDpi / kTwipsPerInch));
  for (auto _ : state) {
    const auto turned = turn_by_hand(last.frame, redraw.inputs.direction_kind, 0.7, 0.3);
    redraw.inputs.direction = turned->direction;
    redraw.inputs.turn = turned->turn;
    redraw.recompute();
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.translate(canvas_at);
    underlay.replay(redraw.canvas, painter, kDpi / kTwipsPerInch, canvas_pixels,
                    [](const DisplayItem& item) { return !finished_on_top(item); });
    finish_labels(redraw.canvas, painter, kDpi / kTwipsPerInch);
  }
  state.counters["items"] = static_cast<double>(redraw.canvas.items().size());
}
BENCHMARK(BM_DragFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kyrenite
