// The holder in the tools dock: readings that tilt the picture, "go to", the reach, the marks'
// "Tilt here", undo and sessions.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/session_controls.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "control_clicks.h"
#include "geometry/view_orientation.h"
#include "mark_menu.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"

using namespace kyrenite;
using kyrenite::testing::in_dock;
using kyrenite::testing::open_main_screen;

namespace {

// setModified(true) makes the box look typed rather than set by the program, and returnPressed
// then confirms it as Enter would.
void enter(StereogramForm& window, const char* name, const QString& text) {
  auto* box = in_dock<QLineEdit>(window, name);
  box->setText(text);
  box->setModified(true);  // as typing leaves it
  emit box->returnPressed();
}

// The cubic crystal at the identity orientation: a along X, c towards the viewer.
void show_identity(StereogramForm& window) {
  open_main_screen(window);
  WindowState& s = window.state();
  // The default Cell and Turn and the direction [0 0 1] are written straight into the state, and
  // recompute must succeed before the limits are raised.
  s.inputs.cell = Cell{};
  s.inputs.direction = {0, 0, 1};
  s.inputs.turn = Turn{};
  QVERIFY(window.recompute());
  // Room for the published tilts: [0 1 1] at α = 45°, [1 1 1] at α = 35.26°, β = −45°.
  enter(window, "holder_alpha_limit", "60");
  enter(window, "holder_beta_limit", "60");
}

// The crystal direction (unit, cubic cell of edge 1) at the centre of the picture.
Vec3 centre_direction(StereogramForm& window) {
  // Carries sample Z, the centre of the picture, into crystal axes through the view orientation.
  // Normalising it allows a comparison with indices such as [1 1 1].
  return view_orientation(window.state().last->frame).multiply(Vec3(0, 0, 1)).normalized();
}

// Both sides are normalised and compared within 1e-6, so a positive multiple matches but the
// opposite direction does not.
bool along(const Vec3& a, const Vec3& b) { return a.normalized().approx(b.normalized(), 1e-6); }

QString readout(StereogramForm& window) {
  return in_dock<QLabel>(window, "holder_readout")->text();
}

}  // namespace

class HolderControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void readings_tilt_the_picture_and_undo_brings_them_back() {
    StereogramForm window;
    show_identity(window);
    // From the identity, α = 45 alone brings [0 1 1] to the centre.
    enter(window, "holder_alpha", "45");
    QVERIFY(along(centre_direction(window), {0, 1, 1}));
    QCOMPARE(window.state().holder_tilt.alpha_deg, 45.0);
    // β turns about the axis α has carried: from α = 45 the sequence reaches [1 1 1].
    enter(window, "holder_alpha", "35.26438968");
    enter(window, "holder_beta", "-45");
    QVERIFY(along(centre_direction(window), {1, 1, 1}));

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.canvas().setFocus();
    // Each Ctrl+Z undoes one entry. The first removes β = −45, and the second returns from α =
    // 35.26 to α = 45, which the α box shows as "45.00".
    QTest::keySequence(&window.canvas(), QKeySequence::Undo);
    QCOMPARE(window.state().holder_tilt.beta_deg, 0.0);
    QTest::keySequence(&window.canvas(), QKeySequence::Undo);
    QVERIFY(along(centre_direction(window), {0, 1, 1}));
    QCOMPARE(in_dock<QLineEdit>(window, "holder_alpha")->text(), QString("45.00"));
    QCOMPARE(window.state().holder_tilt.beta_deg, 0.0);
  }

  void readings_beyond_the_limits_are_refused() {
    StereogramForm window;
    show_identity(window);
    // With the β limit at 30, a reading of 31 is refused. The view stays at [0 0 1] and 入力エラー
    // shows a message.
    enter(window, "holder_beta_limit", "30");
    enter(window, "holder_beta", "31");
    QVERIFY(along(centre_direction(window), {0, 0, 1}));
    QVERIFY(!window.findChild<QLabel*>(QString::fromUtf8("入力エラー"))->text().isEmpty());
    // A sense flip negates the reading: α = 45 then brings [0 −1 1] to the centre.
    in_dock<QCheckBox>(window, "holder_alpha_flipped")->setChecked(true);
    enter(window, "holder_alpha", "45");
    QVERIFY(along(centre_direction(window), {0, -1, 1}));
  }

  void go_to_solves_from_zero_readings_and_says_when_out_of_reach() {
    StereogramForm window;
    show_identity(window);
    // Starting from α = 10, "go to" [1 1 1] still yields α = 35.264 and β = −45, so the solution
    // does not depend on the current readings. The readout shows β to two decimals.
    enter(window, "holder_alpha", "10");
    enter(window, "holder_target", "[1 1 1]");
    QVERIFY(along(centre_direction(window), {1, 1, 1}));
    QVERIFY(std::fabs(window.state().holder_tilt.alpha_deg - 35.26438968) < 1e-6);
    QVERIFY(std::fabs(window.state().holder_tilt.beta_deg + 45) < 1e-9);
    QVERIFY2(readout(window).contains(QString::fromUtf8("β = -45.00°")),
             qPrintable(readout(window)));

    // (1 0 0) lies 90° from the centre, beyond what the 60° limits reach here. The view stays, and
    // the readout says 届きません.
    const Vec3 before = centre_direction(window);
    enter(window, "holder_target", "(1 0 0)");
    QVERIFY(along(centre_direction(window), before));
    QVERIFY2(readout(window).contains(QString::fromUtf8("届きません")),
             qPrintable(readout(window)));
  }

  void the_reach_is_drawn_over_the_picture_when_asked_for() {
    StereogramForm window;
    show_identity(window);
    // Counts the canvas items drawn with the holder role.
    const auto holder_items = [&window] {
      int n = 0;
      for (const DisplayItem& item : window.canvas_list().items()) n += item.role == Role::holder;
      return n;
    };
    QCOMPARE(holder_items(), 0);
    in_dock<QCheckBox>(window, "holder_reach")->setChecked(true);
    // Ticking the box adds the reach as more than 100 items, which survive a recompute, and
    // unticking removes every one.
    QVERIFY(holder_items() > 100);
    window.recompute();
    QVERIFY(holder_items() > 100);
    in_dock<QCheckBox>(window, "holder_reach")->setChecked(false);
    QCOMPARE(holder_items(), 0);
  }

  void tilt_here_from_a_marks_menu() {
    StereogramForm window;
    show_identity(window);
    const IndexedVector target{DirectionKind::plane, {0, 1, 1}};
    // Opens the context menu of the (0 1 1) mark and chooses tilt_here_action from it.
    QVERIFY(kyrenite::testing::choose_in_mark_menu(window, target, "tilt_here_action"));
    QVERIFY(along(centre_direction(window), {0, 1, 1}));
    // The right click opened the menu instead of picking.
    QVERIFY(window.state().pointed_view.approx(Vec3(0, 0, 0), 0));
  }

  void sessions_keep_the_holder() {
    StereogramForm window;
    show_identity(window);
    enter(window, "holder_alpha_limit", "60");
    in_dock<QCheckBox>(window, "holder_beta_flipped")->setChecked(true);
    in_dock<QCheckBox>(window, "holder_reach")->setChecked(true);
    enter(window, "holder_alpha", "50");
    // A session taken from one window is applied to a fresh one, and the limit, flip, reach and
    // reading all carry over, with the α box showing "50.00".
    const Session kept = window_session(window);

    StereogramForm other;
    open_main_screen(other);
    apply_window_session(other, kept);
    QCOMPARE(other.state().holder.alpha_limit_deg, 60.0);
    QVERIFY(other.state().holder.beta_flipped);
    QVERIFY(other.state().holder_reach);
    QCOMPARE(other.state().holder_tilt.alpha_deg, 50.0);
    QCOMPARE(in_dock<QLineEdit>(other, "holder_alpha")->text(), QString("50.00"));
    QVERIFY(in_dock<QCheckBox>(other, "holder_beta_flipped")->isChecked());
  }
};

QTEST_MAIN(HolderControlsTest)
#include "holder_controls_test.moc"
