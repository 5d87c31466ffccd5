// A press on the canvas and the turn button "▲".
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/canvas_widget.h"
#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::open_main_screen;

namespace {

// A press on the canvas at a point given in canvas twips.
void press_canvas(StereogramForm& window, Qt::MouseButton button, double x, double y) {
  // Converts twips to pixels by the window's scale and rounds to the nearest pixel; at 1/15 pixel
  // per twip, for example, x = 7500 would land on pixel 500.
  const double px = window.scale().pixels_per_twip();
  QTest::mouseClick(
      &window.canvas(), button, Qt::NoModifier,
      QPoint(static_cast<int>(std::lround(x * px)), static_cast<int>(std::lround(y * px))));
}

}  // namespace

class PickingControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void press_before_a_computation_does_nothing() {
    StereogramForm window;
    open_main_screen(window);
    // With nothing computed, neither the press nor Command2 picks, turns or draws.
    press_canvas(window, Qt::LeftButton, 6000, 4050);
    click(window, "Command2");
    QVERIFY(!window.state().fMouseDown);
    QCOMPARE(window.state().inputs.turn.cos, 1.0);
    QVERIFY(window.canvas_list().items().empty());
  }

  void free_pick_right_of_the_centre_then_turn() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "自由回転Option"),
                      Qt::LeftButton);
    QVERIFY(window.state().pick_mode == PickMode::free);
    // Any button picks.
    press_canvas(window, Qt::RightButton, 7500, 4050);
    QVERIFY(window.state().fMouseDown);
    QCOMPARE(window.canvas_list().items().back().style, 2);
    click(window, "Command2");
    // After Command2, cos is near 0 and sin near 1, a quarter turn, the pick is cleared, and the h
    // box still shows 1.
    QVERIFY(std::abs(window.state().inputs.turn.cos) < 0.01);
    QVERIFY(std::abs(window.state().inputs.turn.sin - 1) < 0.01);
    QVERIFY(!window.state().fMouseDown);
    QCOMPARE(box(window, "h")->text(), QString("1"));
  }

  void direction_pick_marks_a_listed_axis() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    // Direction picking relies on the zone table that the computation fills.
    QVERIFY(!window.state().last->tables.zones.empty());
    press_canvas(window, Qt::LeftButton, 8400, 4100);
    const WindowState& s = window.state();
    QVERIFY(s.fMouseDown);
    const auto& mark = window.canvas_list().items().back();
    QCOMPARE(mark.r, 30.0);
    // The mark is a circle of radius 30 whose x is 4500 plus 40 times pointed.x.
    QCOMPARE(mark.x1, 4500 + 40 * s.pointed.x);
  }
};

QTEST_MAIN(PickingControlsTest)
#include "picking_controls_test.moc"
