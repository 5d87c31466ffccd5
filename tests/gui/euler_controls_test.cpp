// The orientation as Euler angles in the window: the readout beside the menus and Orientation….
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "app/orientation_dialog.h"
#include "app/window_language.h"
#include "control_clicks.h"
#include "geometry/euler_orientation.h"
#include "geometry/view_orientation.h"

using namespace kyrenite;
using kyrenite::testing::click;

namespace {

// Gives the orientation of the last drawn picture, taken from its frame. The readout and dialog
// are checked against this, not against the inputs.
Mat33 shown_orientation(StereogramForm& window) {
  return view_orientation(window.state().last->frame);
}

// Builds the readout text expected for a matrix from its Bunge angles, each with two decimals. For
// example, 90, 54.7356 and 45 give "φ1 Φ φ2 = 90.00° 54.74° 45.00°".
QString readout_for(const Mat33& g) {
  const EulerAngles e = euler_from_matrix(g);
  return QString::fromUtf8("φ1 Φ φ2 = %1° %2° %3°")
      .arg(e.phi1, 0, 'f', 2)
      .arg(e.Phi, 0, 'f', 2)
      .arg(e.phi2, 0, 'f', 2);
}

// Compares element by element. The negated <= makes any NaN element fail, and a tolerance of 0
// demands exact equality.
bool near(const Mat33& a, const Mat33& b, double tolerance) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!(std::abs(a[i][j] - b[i][j]) <= tolerance)) return false;
    }
  }
  return true;
}

// Orientation… over the main screen's first picture.
OrientationDialog* open_dialog_on_first_picture(StereogramForm& window) {
  kyrenite::testing::open_main_screen(window);
  click(window, "計算");
  window.findChild<QAction*>("orientation_action")->trigger();
  return window.findChild<OrientationDialog*>("orientation_dialog");
}

// Only sets the text, and the dialog reads its boxes when OK is pressed. A failing QVERIFY2 here
// returns from this helper alone, so the caller keeps running with the failure recorded.
void type_box(OrientationDialog& dialog, const char* name, const QString& text) {
  auto* box = dialog.findChild<QLineEdit*>(name);
  QVERIFY2(box, name);
  box->setText(text);
}

// Ctrl+Z as the user presses it, on the canvas of the active window.
void undo(StereogramForm& window) {
  // The shortcut only reaches the canvas when the window is active and the canvas has focus, so
  // both are arranged before the key sequence.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.canvas().setFocus();
  QTest::keySequence(&window.canvas(), QKeySequence::Undo);
}

void press(OrientationDialog& dialog, QDialogButtonBox::StandardButton which) {
  // Clicks a standard button of the dialog's button box. processEvents lets the view and readout
  // update before the caller checks them.
  QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
  QCoreApplication::processEvents();
}

}  // namespace

class EulerControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The readout is the menu bar's top-right corner widget and is visible on the main screen. After
  // a recompute it must be at least as wide as its size hint, so no text is cut off, and it must
  // lie inside the menu bar.
  void readout_stands_beside_the_menus() {
    MainWindow main;
    main.show();
    main.form().show_main_screen();
    auto* readout = main.findChild<QLabel*>("orientation_readout");
    QVERIFY(readout);
    QCOMPARE(main.menuBar()->cornerWidget(Qt::TopRightCorner), readout);
    QVERIFY(readout->isVisible());
    // After a picture is drawn the whole readout shows, inside the menu bar.
    main.form().recompute();
    QCoreApplication::processEvents();
    QVERIFY(!readout->text().isEmpty());
    QVERIFY2(readout->width() >= readout->sizeHint().width(), qPrintable(readout->text()));
    QVERIFY(main.menuBar()->rect().contains(readout->geometry()));
  }

  // 右回転 must change the readout to match the new view. Undo must bring back the very first text,
  // so it restores the orientation the readout is computed from.
  void readout_follows_recomputes_tilts_and_undo() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    auto* readout = window.findChild<QLabel*>("orientation_readout");
    click(window, "計算");
    const QString first = readout->text();
    QCOMPARE(first, readout_for(shown_orientation(window)));
    click(window, "右回転");
    QVERIFY(readout->text() != first);
    QCOMPARE(readout->text(), readout_for(shown_orientation(window)));
    undo(window);
    QCOMPARE(readout->text(), first);
  }

  void euler_angles_typed_turn_the_view_and_undo_returns() {
    StereogramForm window;
    OrientationDialog* dialog = open_dialog_on_first_picture(window);
    QVERIFY(dialog);
    const Mat33 before = shown_orientation(window);
    // The boxes start from the view's own orientation.
    const EulerAngles now = euler_from_matrix(before);
    // Φ alone is compared, as a sample showing that the boxes start from the view.
    QCOMPARE(dialog->findChild<QLineEdit*>("euler_Phi")->text().toDouble(), now.Phi);
    // These angles put [1 1 1] at the centre, because Φ = arccos(1/√3) ≈ 54.7356° and φ2 = 45 make
    // all three components of the viewing axis equal. That is why h, k and l later show the same
    // text.
    type_box(*dialog, "euler_phi1", "90");
    type_box(*dialog, "euler_Phi", "54.7356");
    type_box(*dialog, "euler_phi2", "45");
    press(*dialog, QDialogButtonBox::Ok);
    // A tolerance of 1e-12 shows that the typed angles are applied as given, not rounded to the
    // readout's two decimals.
    QVERIFY(near(shown_orientation(window), matrix_from_euler({90, 54.7356, 45}), 1e-12));
    QCOMPARE(window.findChild<QLabel*>("orientation_readout")->text(),
             QString::fromUtf8("φ1 Φ φ2 = 90.00° 54.74° 45.00°"));
    // The boxes show the direction rounded: (1 1 1) from the cube diagonal.
    for (const char* index : {"h", "k", "l"}) {
      QCOMPARE(kyrenite::testing::box(window, index)->text(),
               kyrenite::testing::box(window, "h")->text());
    }
    undo(window);
    QVERIFY(near(shown_orientation(window), before, 1e-12));
  }

  void a_matrix_that_is_no_rotation_is_named_and_changes_nothing() {
    StereogramForm window;
    OrientationDialog* dialog = open_dialog_on_first_picture(window);
    QVERIFY(dialog);
    const Mat33 before = shown_orientation(window);
    // Tab 1 holds the nine matrix boxes.
    dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
    type_box(*dialog, "matrix_11", "-1");  // a mirror
    press(*dialog, QDialogButtonBox::Ok);
    // A refused matrix keeps the dialog open and names the problem in orientation_problem. The
    // view stays exactly as before, tolerance 0.
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->findChild<QLabel*>("orientation_problem")->text().isEmpty());
    QVERIFY(near(shown_orientation(window), before, 0));

    // A true rotation by rows is taken: 90 degrees about sample Z.
    const char* rows[] = {"0", "1", "0", "-1", "0", "0", "0", "0", "1"};
    // n maps to row n / 3 + 1 and column n % 3 + 1, so n = 3 fills matrix_21 with -1. The nine
    // values are the rows of a 90° turn about sample Z.
    for (int n = 0; n < 9; ++n) {
      type_box(*dialog, qPrintable(QString("matrix_%1%2").arg(n / 3 + 1).arg(n % 3 + 1)), rows[n]);
    }
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(near(shown_orientation(window), Mat33(0, 1, 0, -1, 0, 0, 0, 0, 1), 1e-12));
  }

  void copy_puts_the_whole_orientation_on_the_clipboard() {
    StereogramForm window;
    OrientationDialog* dialog = open_dialog_on_first_picture(window);
    QVERIFY(dialog);
    // Clearing first ensures that the text read back comes from the copy button.
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("copy_orientation"), Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Bunge Euler angles phi1 Phi phi2 (degrees): "), qPrintable(text));
    QVERIFY(text.contains("crystal = g . sample"));
    press(*dialog, QDialogButtonBox::Cancel);
  }

  void the_view_menu_holds_orientation_with_its_shortcut() {
    MainWindow main;
    auto* action = main.form().findChild<QAction*>("orientation_action");
    QVERIFY(action);
    // The action belongs to the form and carries Ctrl+E. Its presence is then searched across the
    // actions of every top-level menu.
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QList<QAction*> in_menus;
    for (QAction* menu : main.menuBar()->actions()) in_menus += menu->menu()->actions();
    QVERIFY(in_menus.contains(action));
  }

  void texts_follow_the_language() {
    StereogramForm window;
    auto* action = window.findChild<QAction*>("orientation_action");
    auto* readout = window.findChild<QLabel*>("orientation_readout");
    QCOMPARE(action->text(), QString::fromUtf8("向き（オイラー角）…"));
    // Both sendPostedEvents and processEvents run after each switch, so the action text and the
    // readout tooltip are checked only once retranslated.
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(action->text(), QString::fromUtf8("Orientation (Euler angles)…"));
    QVERIFY2(readout->toolTip().startsWith("Bunge Euler angles"), qPrintable(readout->toolTip()));
    set_language(Language::ja);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(readout->toolTip().startsWith(QString::fromUtf8("Bunge のオイラー角")));
  }
};

QTEST_MAIN(EulerControlsTest)
#include "euler_controls_test.moc"
