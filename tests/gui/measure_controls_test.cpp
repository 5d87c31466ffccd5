// Hovering over a mark, measuring two marks with Ctrl+click, and Esc.
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/measure_text.h"
#include "control_clicks.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"
#include "scene/selection_overlay.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::open_main_screen;

namespace {

// Plane normals (1 0 0) and (1 1 1) lie 54.74° apart in a cubic cell; they are the two marks
// measured throughout.
const IndexedVector k100{DirectionKind::plane, {1, 0, 0}};
const IndexedVector k111{DirectionKind::plane, {1, 1, 1}};

// Twips become canvas pixels by the window's scale, rounded to the nearest pixel; at 96/1440
// pixels per twip, 4500 twips give 300 px.
QPoint pixels(const StereogramForm& window, double x, double y) {
  const double px = window.scale().pixels_per_twip();
  return {static_cast<int>(std::lround(x * px)), static_cast<int>(std::lround(y * px))};
}

// Where the mark of v lies on the canvas now, in pixels.
QPoint mark_pixels(StereogramForm& window, const IndexedVector& v) {
  const WindowState& s = window.state();
  // An empty result means v has no mark shown; the point (-100, -100) then lies off the canvas, so
  // a hover or click there hits nothing.
  const auto p = mark_position(s.last->tables, s.inputs.shown, v);
  if (!p) return {-100, -100};
  // Plot coordinates go through the placement for the map diameter before they are scaled to
  // pixels.
  const Placement display = display_placement(s.inputs.map_diameter);
  return pixels(window, 座標変換x(display, p->x), 座標変換y(display, p->y));
}

// A button-less MouseMove is sent straight to the canvas, so the tooltip updates without a real
// cursor.
void hover(StereogramForm& window, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), window.canvas().mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window.canvas(), &move);
}

void ctrl_click(StereogramForm& window, const IndexedVector& v) {
  // Holding Ctrl makes the click add v to the measurement selection instead of picking a point.
  QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::ControlModifier, mark_pixels(window, v));
}

QString readout(const StereogramForm& window) {
  return kyrenite::testing::control<QLabel>(window, "MeasureReadout")->text();
}

// Highlight items are recognised by kHighlightColor alone and are copied out of the list.
std::vector<DisplayItem> highlighted(StereogramForm& window) {
  std::vector<DisplayItem> items;
  for (const DisplayItem& item : window.canvas_list().items()) {
    if (item.color == kHighlightColor) items.push_back(item);
  }
  return items;
}

// The highlight rings stand where the marks are drawn now.
bool ringed(StereogramForm& window, const IndexedVector& v) {
  const QPoint at = mark_pixels(window, v);
  const auto items = highlighted(window);
  return std::any_of(items.begin(), items.end(), [&](const DisplayItem& i) {
    return i.kind == DisplayItem::Kind::circle && pixels(window, i.x1, i.y1) == at;
  });
}

}  // namespace

class MeasureControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readout_names_what_the_two_marks_share() {
    const Cell cubic{};
    const Cell hexagonal{1, 1, 1.623, 90, 90, 120};  // angle from cos = l / sqrt(4/3 (c/a)^2 + l^2)
    const IndexedVector a100{DirectionKind::axis, {1, 0, 0}};
    const IndexedVector a010{DirectionKind::axis, {0, 1, 0}};
    const struct {
      Cell cell;
      IndexedVector first, second;
      const char* text;
    } rows[] = {
        {cubic, a100, a010, "[1 0 0] と [0 1 0] のなす角 90.00°\n共通の面 (0 0 1)"},
        {cubic, k111, a100,
         "法線 (1 1 1) と方向 [1 0 0] のなす角 54.74°\n面 (1 1 1) と方向 [1 0 0] のなす角 35.26°"},
        {cubic, k100, IndexedVector{DirectionKind::plane, {-1, 0, 0}},
         "(1 0 0) と (-1 0 0) のなす角 180.00°\n共通の晶帯軸 なし（平行）"},
        {hexagonal, IndexedVector{DirectionKind::plane, {0, 0, 1}},
         IndexedVector{DirectionKind::plane, {1, 0, 1}},
         "(0 0 1)  (0 0 0 1) と (1 0 1)  (1 0 -1 1) のなす角 61.92°\n共通の晶帯軸 [0 1 0]  [-1 2 "
         "-1 0]"},
    };
    // Each row builds a fresh two-mark selection and compares the whole readout, both lines
    // included.
    for (const auto& row : rows) {
      MarkSelection selection;
      selection.add(row.first);
      selection.add(row.second);
      QCOMPARE(QString::fromStdString(
                   selection_readout(MetricCell(row.cell), is_hexagonal(row.cell), selection)),
               QString(row.text));
    }
  }

  void hovering_over_a_pole_describes_it() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    // The offset of (2, -2) pixels checks that a hover near a mark, not only exactly on it, still
    // finds the pole.
    hover(window, mark_pixels(window, k100) + QPoint(2, -2));
    QCOMPARE(window.canvas().toolTip(), QString("(1 0 0)\n中心方向から 0.00°\n面間隔 d = 1.0000"));
    hover(window, mark_pixels(window, k111));
    QCOMPARE(window.canvas().toolTip(), QString("(1 1 1)\n中心方向から 54.74°\n面間隔 d = 0.5774"));
    // This point falls between marks, where the tooltip must be empty.
    hover(window, pixels(window, 4500 + 200, 4050 + 150));  // between marks
    QVERIFY(window.canvas().toolTip().isEmpty());
  }

  void ctrl_click_on_two_poles_measures_them() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    ctrl_click(window, k100);
    QVERIFY(readout(window).startsWith("(1 0 0)\n"));
    QVERIFY(ringed(window, k100));
    ctrl_click(window, k111);
    // The common zone axis is the cross product of the normals: (1,0,0)×(1,1,1) = (0, -1, 1).
    QCOMPARE(readout(window), QString("(1 0 0) と (1 1 1) のなす角 54.74°\n共通の晶帯軸 [0 -1 1]"));
    QVERIFY(ringed(window, k111));
    // The count covers both rings and the chain of items drawn along the great circle.
    QVERIFY(highlighted(window).size() > 100);  // the rings and the great circle's chain
    QVERIFY(!window.state().fMouseDown);        // Ctrl+click does not pick
  }

  void readout_and_marks_follow_a_tilt() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    ctrl_click(window, k100);
    ctrl_click(window, k111);
    // After two up tilts and one left tilt direction.y reads 0.18, and the two marks must still be
    // measured and ringed where they are drawn now.
    for (const char* tilt : {"上回転", "上回転", "左回転"}) click(window, tilt);
    QCOMPARE(window.state().inputs.direction.y, 0.18);
    QVERIFY(readout(window).contains("のなす角 54.74°"));
    QVERIFY(ringed(window, k100));
    QVERIFY(ringed(window, k111));
    QCOMPARE(window.state().measured.marks().size(), std::size_t{2});
  }

  void escape_clears_the_selection() {
    StereogramForm window;
    open_main_screen(window);
    // The window has to be active, or the Esc key sent to the canvas would not be delivered.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    click(window, "計算");
    ctrl_click(window, k100);
    ctrl_click(window, k111);
    QTest::keyClick(&window.canvas(), Qt::Key_Escape);
    QVERIFY(window.state().measured.empty());
    QVERIFY(highlighted(window).empty());
    QVERIFY(!kyrenite::testing::control<QLabel>(window, "MeasureReadout")->isVisible());
  }

  void plain_click_still_picks_and_keeps_the_selection() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    ctrl_click(window, k100);
    ctrl_click(window, k111);
    // A plain click picks: fMouseDown is set, the list ends with a mark of radius 30 in colour 0,
    // and the selection of two marks is left intact.
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier, pixels(window, 8400, 4100));
    const WindowState& s = window.state();
    QVERIFY(s.fMouseDown);
    const DisplayItem& mark = window.canvas_list().items().back();
    QCOMPARE(mark.r, 30.0);
    QCOMPARE(mark.color, 0);
    QCOMPARE(s.measured.marks().size(), std::size_t{2});
    // A second pick redraws first; the selection is drawn again with it.
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier, pixels(window, 600, 4100));
    QVERIFY(ringed(window, k111));
  }
};

QTEST_MAIN(MeasureControlsTest)
#include "measure_controls_test.moc"
