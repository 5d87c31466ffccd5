// Symmetry in the tools dock: the check box, the family entry, the hover readout, the marks' menu
// and sessions.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/session_controls.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "control_clicks.h"
#include "mark_menu.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"

using namespace kyrenite;
using kyrenite::testing::choose_in_mark_menu;
using kyrenite::testing::click;
using kyrenite::testing::in_dock;
using kyrenite::testing::open_main_screen;

namespace {

// Puts the text into the dock's family entry and emits returnPressed itself, so the form takes the
// entry as if Enter were pressed, with no keyboard focus or shown window needed.
void enter_family(StereogramForm& window, const QString& text) {
  auto* box = in_dock<QLineEdit>(window, "family_entry");
  box->setText(text);
  emit box->returnPressed();
}

// Counts the canvas list's items that carry the role; each comparison adds 1 when true and 0
// otherwise.
int items_in(StereogramForm& window, Role role) {
  int count = 0;
  for (const DisplayItem& item : window.canvas_list().items()) count += item.role == role;
  return count;
}

// Finds the widget pixel of the mark for v. mark_position looks it up in the last computation's
// tables for the shown kind. The placement built from the map diameter turns its plot coordinates
// into twips through 座標変換x and 座標変換y. pixels_per_twip then scales them before rounding.
QPoint mark_pixels(StereogramForm& window, const IndexedVector& v) {
  const WindowState& s = window.state();
  const auto p = mark_position(s.last->tables, s.inputs.shown, v);
  // Without a position, the point (-100, -100) lies off the canvas, so hovering there touches no
  // mark.
  if (!p) return {-100, -100};
  const Placement display = display_placement(s.inputs.map_diameter);
  const double px = window.scale().pixels_per_twip();
  return {static_cast<int>(std::lround(座標変換x(display, p->x) * px)),
          static_cast<int>(std::lround(座標変換y(display, p->y) * px))};
}

// Sends a buttonless mouse move straight to the canvas, with the global point mapped from the same
// local point so both positions agree.
void hover(StereogramForm& window, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), window.canvas().mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window.canvas(), &move);
}

// The (1 0 0) plane, whose mark the hover test aims at.
const IndexedVector k100{DirectionKind::plane, {1, 0, 0}};

}  // namespace

class SymmetryControlsTest : public QObject {
  Q_OBJECT
 private slots:
  // Unchecking must give back the exact item list from before, so the symmetry and mirror items
  // are laid over the computed picture and leave nothing behind when taken away.
  void the_check_box_draws_axes_and_mirrors_over_the_picture() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const std::vector<DisplayItem> plain = window.canvas_list().items();
    auto* check = in_dock<QCheckBox>(window, "symmetry_check");
    QVERIFY(check);
    check->setChecked(true);
    // These are lower bounds only; the test fixes no exact count of axis or mirror items.
    QVERIFY(items_in(window, Role::symmetry) > 13);
    QVERIFY(items_in(window, Role::mirror) > 9);
    QVERIFY(in_dock<QLabel>(window, "symmetry_readout")->text().contains("m-3m"));
    check->setChecked(false);
    QCOMPARE(window.canvas_list().items(), plain);
  }

  // A family typed in braces is stored as its integer triple and drawn as family items, and the
  // readout names its multiplicity, 8 for {1 1 1}.
  void the_family_entry_rings_the_form_and_names_its_multiplicity() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    enter_family(window, "{1 1 1}");
    QCOMPARE(window.state().inputs.family, (std::optional<std::array<int, 3>>{{1, 1, 1}}));
    // Seen down [1 0 0], four of the eight lie on the shown side.
    QCOMPARE(items_in(window, Role::family), 4);
    QVERIFY(in_dock<QLabel>(window, "symmetry_readout")->text().contains("8"));
    // A fraction is refused and the form kept; an empty entry takes it away.
    enter_family(window, "1 0.5 0");
    QCOMPARE(window.state().inputs.family, (std::optional<std::array<int, 3>>{{1, 1, 1}}));
    enter_family(window, "");
    QVERIFY(!window.state().inputs.family);
    QCOMPARE(items_in(window, Role::family), 0);
  }

  // The pole's tooltip has its indices on the first line, then the axis line for it, and ends with
  // its family and that family's multiplicity, 6 for {1 0 0}.
  void hovering_names_the_axis_and_the_poles_multiplicity() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    in_dock<QCheckBox>(window, "symmetry_check")->setChecked(true);
    hover(window, mark_pixels(window, k100));
    const QString tip = window.canvas().toolTip();
    QVERIFY2(tip.startsWith("(1 0 0)\n"), qPrintable(tip));
    QVERIFY2(tip.contains("4 回回転軸 [1 0 0]（回反 -4）"), qPrintable(tip));
    QVERIFY2(tip.endsWith("面族 {1 0 0}：多重度 6"), qPrintable(tip));
  }

  // The pole's menu action sets the family to that pole's indices and writes them into the entry
  // as plain space-separated numbers, without the braces the entry also accepts.
  void a_poles_menu_shows_its_form() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    QVERIFY(choose_in_mark_menu(window, {DirectionKind::plane, {1, 1, 0}}, "show_family_action"));
    QCOMPARE(window.state().inputs.family, (std::optional<std::array<int, 3>>{{1, 1, 0}}));
    QCOMPARE(in_dock<QLineEdit>(window, "family_entry")->text(), QString("1 1 0"));
  }

  // A session taken from one window and applied to a fresh one restores the check box and the
  // entry. The second window draws both overlays even though 計算 is never clicked there.
  void sessions_keep_the_symmetry_and_the_family() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    in_dock<QCheckBox>(window, "symmetry_check")->setChecked(true);
    enter_family(window, "2 1 0");
    const Session kept = window_session(window);

    StereogramForm other;
    open_main_screen(other);
    apply_window_session(other, kept);
    QVERIFY(other.state().inputs.symmetry);
    QVERIFY(in_dock<QCheckBox>(other, "symmetry_check")->isChecked());
    QCOMPARE(in_dock<QLineEdit>(other, "family_entry")->text(), QString("2 1 0"));
    QVERIFY(items_in(other, Role::symmetry) > 0);
    QVERIFY(items_in(other, Role::family) > 0);
  }
};

QTEST_MAIN(SymmetryControlsTest)
#include "symmetry_controls_test.moc"
