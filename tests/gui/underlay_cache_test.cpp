// The canvas's kept net picture draws exactly what a full replay draws.
#include "render/underlay_cache.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "model/constants.h"
#include "render/qt_text_metrics.h"
#include "render/replay.h"
#include "scene/pipeline.h"

using namespace kyrenite;

namespace {

// Pixels per twip at 96 pixels per inch, shared by both ways of drawing so their images match in
// size.
constexpr double kPixelsPerTwip = 96 / kTwipsPerInch;

// Makes a white image of the list's twip size in pixels, with each side truncated to a whole
// pixel.
QImage blank(const DisplayList& list) {
  QImage image(static_cast<int>(list.width() * kPixelsPerTwip),
               static_cast<int>(list.height() * kPixelsPerTwip),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// The reference picture: the whole list drawn with the plain replay.
QImage full_replay(const DisplayList& list) {
  QImage image = blank(list);
  QPainter painter(&image);
  replay(list, painter, kPixelsPerTwip);
  return image;
}

// Starts from black rather than white, so any part the cache leaves unpainted differs from the
// reference.
QImage through(UnderlayCache& cache, const DisplayList& list) {
  QImage image = blank(list);
  image.fill(Qt::black);  // the cache lays its own white ground
  QPainter painter(&image);
  cache.replay(list, painter, kPixelsPerTwip, image.size());
  return image;
}

}  // namespace

class UnderlayCacheTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Turning the crystal keeps the net's picture; changing the net or taking it away does not.
  void kept_net_draws_as_a_full_replay() {
    // One canvas and one cache serve every step, so each step checks whether the cache rightly
    // keeps or redraws the net picture it held after the step before.
    const QtTextMetrics metrics;
    DisplayList canvas(kCanvasWidth, kCanvasHeight, metrics);
    ProjectionInputs inputs;
    WulffNet net;
    net.on = true;
    UnderlayCache cache;
    // Captureless lambdas convert to this function pointer; the name labels a failing comparison.
    struct Step {
      const char* name;
      void (*change)(ProjectionInputs&, WulffNet&);
    };
    const Step steps[] = {
        {"first picture", [](ProjectionInputs&, WulffNet&) {}},
        {"turned crystal",
         [](ProjectionInputs& in, WulffNet&) {
           in.turn = {0.6, 0.8};
         }},
        {"new direction",
         [](ProjectionInputs& in, WulffNet&) {
           in.direction = {1, 2, 3};
         }},
        {"net style changed", [](ProjectionInputs&, WulffNet& n) { n.style.thick_interval = 30; }},
        {"net off", [](ProjectionInputs&, WulffNet& n) { n.on = false; }},
        {"net on again", [](ProjectionInputs&, WulffNet& n) { n.on = true; }},
    };
    for (const Step& step : steps) {
      // Changes build on each other: the turn set in the second step stays in force for every
      // later step.
      step.change(inputs, net);
      calc_and_draw(inputs, net, 15000, canvas);
      // The list has a net underlay part, with underlay_end past zero, exactly when the net is on.
      QCOMPARE(canvas.underlay_end() > 0, net.on);
      QVERIFY2(through(cache, canvas) == full_replay(canvas), step.name);
    }
  }
};

QTEST_MAIN(UnderlayCacheTest)
#include "underlay_cache_test.moc"
