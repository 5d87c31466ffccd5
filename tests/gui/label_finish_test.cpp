// Labels on screen: on a white halo above the traces, inside the canvas, joined to their marks by
// a leader when placed apart, and marks never smaller than three device pixels.
#include "render/label_finish.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "app/canvas_widget.h"
#include "app/stereogram_form.h"
#include "control_clicks.h"
#include "render/replay.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

bool dark(const QImage& image, QPointF at) {
  const QPoint p = at.toPoint();
  return image.rect().contains(p) && qGray(image.pixel(p)) < 160;
}

bool white(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 250; }

QImage shown(StereogramForm& window) { return window.canvas().grab().toImage(); }

std::vector<const DisplayItem*> items_in(StereogramForm& window, Role role,
                                         DisplayItem::Kind kind) {
  std::vector<const DisplayItem*> out;
  for (const DisplayItem& item : window.canvas_list().items()) {
    if (item.role == role && item.kind == kind) out.push_back(&item);
  }
  return out;
}

// Points along every zone trace, its lines and arcs, in twips.
std::vector<QPointF> trace_points(StereogramForm& window) {
  std::vector<QPointF> out;
  for (const DisplayItem& item : window.canvas_list().items()) {
    if (item.role != Role::trace) continue;
    double sweep = item.end - item.start;
    if (sweep < 0) sweep += 2 * M_PI;
    for (int step = 0; step <= 400; ++step) {
      const double t = step / 400.0;
      if (item.kind == DisplayItem::Kind::line) {
        out.emplace_back(item.x1 + (item.x2 - item.x1) * t, item.y1 + (item.y2 - item.y1) * t);
      } else if (item.kind == DisplayItem::Kind::arc) {
        const double angle = item.start + sweep * t;
        out.emplace_back(item.x1 + item.r * std::cos(angle), item.y1 - item.r * std::sin(angle));
      }
    }
  }
  return out;
}

// A picture holding `list` as the canvas shows it.
QImage finished(const DisplayList& list, double pixels_per_twip) {
  QImage image(std::ceil(list.width() * pixels_per_twip),
               std::ceil(list.height() * pixels_per_twip), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  replay(list, painter, pixels_per_twip);
  finish_labels(list, painter, pixels_per_twip);
  return image;
}

}  // namespace

class LabelFinishTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Where a zone trace crosses a label's box it is hidden but for the glyphs themselves.
  void traces_pass_beneath_the_labels() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QImage image = shown(window);
    const double ppt = window.canvas().pixels_per_twip();
    int inside = 0, dark_inside = 0;
    for (const DisplayItem* label : items_in(window, Role::label, DisplayItem::Kind::text)) {
      const QRectF box = QRectF(label->x1, label->y1, label->w, label->h)
                             .adjusted(label->h / 4, label->h / 4, -label->h / 4, -label->h / 4);
      for (const QPointF& at : trace_points(window)) {
        if (!box.contains(at)) continue;
        ++inside;
        dark_inside += dark(image, at * ppt) ? 1 : 0;
      }
    }
    QVERIFY(inside > 50);
    QVERIFY2(dark_inside < inside / 2,
             qPrintable(QString("%1 of %2").arg(dark_inside).arg(inside)));
  }

  // A label placed apart from its mark (two lines above it) is joined to it by a grey line; one
  // beside its mark is not.
  void a_label_placed_apart_has_a_leader_to_its_mark() {
    const double ppt = 96.0 / 1440;
    for (const bool apart : {true, false}) {
      DisplayList list(3000, 3000);
      list.role = Role::pole;
      list.Circle(1500, 1500, 10);
      list.role = Role::label;
      list.FontSize = 9;
      list.CurrentX = 1500;
      list.CurrentY = apart ? 1500 - 3 * list.TextHeight() : 1500;
      LabelText label = list.LayOut({1, 1, 0});
      label.anchored = true;
      label.anchor_x = 1500;
      label.anchor_y = 1500;
      list.PrintLabel(std::move(label));
      const QImage image = finished(list, ppt);
      // Halfway between the mark and the label's lower edge.
      const double below_label = 1500 - 2 * list.TextHeight();
      const QPoint middle = (QPointF(1500, (1500 + below_label) / 2) * ppt).toPoint();
      bool drawn = false;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
          drawn = drawn || !white(image, middle.x() + dx, middle.y() + dy);
      }
      QCOMPARE(drawn, apart);
    }
  }

  // A mark of 10 twips is under one pixel across at 96 dpi; on screen it takes at least three,
  // while the list keeps its radius for print and files.
  void marks_are_at_least_three_pixels_across() {
    DisplayList list(300, 300);
    list.role = Role::pole;
    list.Circle(150, 150, 10);
    const double ppt = 96.0 / 1440;
    const QImage image = finished(list, ppt);
    int left = image.width(), right = -1;
    const int row = static_cast<int>(150 * ppt);
    for (int x = 0; x < image.width(); ++x) {
      if (!white(image, x, row)) left = std::min(left, x), right = std::max(right, x);
    }
    QVERIFY2(right - left + 1 >= 3, qPrintable(QString("%1..%2").arg(left).arg(right)));
    QCOMPARE(list.items().front().r, 10.0);
  }

  // A label that would run off the canvas's right or bottom edge is moved back onto it.
  void labels_stay_inside_the_canvas() {
    DisplayList list(3000, 1500);
    list.role = Role::label;
    list.FontSize = 12;
    list.CurrentX = 2700;
    list.CurrentY = 1350;
    list.PrintLabel(list.LayOut({11, -22, 33}));
    const double w = list.items().front().w;
    QVERIFY(2700 + w > 3000);
    const double ppt = 96.0 / 1440;
    const QImage image = finished(list, ppt);
    int ink_left = image.width();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!white(image, x, y)) ink_left = std::min(ink_left, x);
    // The label now ends at the edge, so its ink begins left of where it was printed.
    QVERIFY2(ink_left < static_cast<int>(2700 * ppt) - 5, qPrintable(QString::number(ink_left)));
    QVERIFY(ink_left >= static_cast<int>((3000 - w) * ppt) - 1);
  }
};

QTEST_MAIN(LabelFinishTest)
#include "label_finish_test.moc"
