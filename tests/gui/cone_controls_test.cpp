// Cones from a mark's menu, their list in the tools dock, the Kikuchi bands and sessions.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>

#include "app/session_controls.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "control_clicks.h"
#include "mark_menu.h"

using namespace kyrenite;
using kyrenite::testing::in_dock;
using kyrenite::testing::open_main_screen;

namespace {

// Counts the canvas items with the given role; each comparison adds 0 or 1.
int drawn(StereogramForm& window, Role role) {
  int n = 0;
  for (const DisplayItem& item : window.canvas_list().items()) n += item.role == role;
  return n;
}

// Uses a default Cell with direction [1 2 5], and recompute must succeed. A failing QVERIFY here
// returns only from this helper, but the failure is still recorded.
void show_cube(StereogramForm& window) {
  open_main_screen(window);
  WindowState& s = window.state();
  s.inputs.cell = Cell{};
  s.inputs.direction = {1, 2, 5};
  QVERIFY(window.recompute());
}

// Chooses Cone… in the menu of the mark of `target` and enters `angle` in the dialog it opens.
void cone_from_menu(StereogramForm& window, const IndexedVector& target, double angle) {
  QVERIFY(kyrenite::testing::choose_in_mark_menu(window, target, "cone_action"));
  auto* dialog = window.findChild<QInputDialog*>("cone_dialog");
  QVERIFY(dialog);
  // The dialog is filled and accepted directly rather than run modally, so the test never blocks.
  dialog->setDoubleValue(angle);
  dialog->accept();
}

}  // namespace

class ConeControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void a_marks_menu_draws_a_cone_and_the_list_removes_it() {
    StereogramForm window;
    show_cube(window);
    QCOMPARE(drawn(window, Role::cone), 0);
    // Adds a 70° cone about the (1 0 0) plane's mark.
    cone_from_menu(window, {DirectionKind::plane, {1, 0, 0}}, 70);
    QCOMPARE(window.state().inputs.overlays.cones.size(), std::size_t(1));
    const Cone& cone = window.state().inputs.overlays.cones.front();
    QCOMPARE(cone.angle, 70.0);
    // A tolerance of 0 requires exactly the indices of the chosen mark.
    QVERIFY(cone.indices.approx(Vec3(1, 0, 0), 0));
    QVERIFY(drawn(window, Role::cone) > 0);

    auto* list = in_dock<QListWidget>(window, "cone_list");
    QCOMPARE(list->count(), 1);
    QVERIFY2(list->item(0)->text().contains("(1 0 0)"), qPrintable(list->item(0)->text()));
    // The row is selected first because removal acts on the current row.
    list->setCurrentRow(0);
    in_dock<QPushButton>(window, "cone_remove")->click();
    QCOMPARE(list->count(), 0);
    QVERIFY(window.state().inputs.overlays.cones.empty());
    QCOMPARE(drawn(window, Role::cone), 0);
  }

  void the_kikuchi_box_draws_and_removes_the_bands() {
    StereogramForm window;
    show_cube(window);
    QCOMPARE(drawn(window, Role::kikuchi), 0);
    in_dock<QCheckBox>(window, "kikuchi_check")->setChecked(true);
    const int at_200 = drawn(window, Role::kikuchi);
    QVERIFY(at_200 > 0);
    // Changing the voltage while the box is checked updates the state and still draws bands.
    in_dock<QDoubleSpinBox>(window, "kikuchi_voltage")->setValue(100);
    QCOMPARE(window.state().inputs.overlays.kikuchi.kilovolts, 100.0);
    QVERIFY(drawn(window, Role::kikuchi) > 0);
    in_dock<QCheckBox>(window, "kikuchi_check")->setChecked(false);
    QCOMPARE(drawn(window, Role::kikuchi), 0);
  }

  void sessions_keep_the_cones_and_the_bands() {
    StereogramForm window;
    show_cube(window);
    cone_from_menu(window, {DirectionKind::plane, {0, 1, 0}}, 40);
    // The voltage is set before the box is checked; the session must keep both.
    in_dock<QDoubleSpinBox>(window, "kikuchi_voltage")->setValue(300);
    in_dock<QCheckBox>(window, "kikuchi_check")->setChecked(true);
    const Session kept = window_session(window);

    // A fresh window gets the session; apply_window_session must restore the overlays and the
    // dock's controls.
    StereogramForm other;
    open_main_screen(other);
    apply_window_session(other, kept);
    QCOMPARE(other.state().inputs.overlays.cones.size(), std::size_t(1));
    QCOMPARE(in_dock<QListWidget>(other, "cone_list")->count(), 1);
    QVERIFY(in_dock<QCheckBox>(other, "kikuchi_check")->isChecked());
    QCOMPARE(in_dock<QDoubleSpinBox>(other, "kikuchi_voltage")->value(), 300.0);
  }
};

QTEST_MAIN(ConeControlsTest)
#include "cone_controls_test.moc"
