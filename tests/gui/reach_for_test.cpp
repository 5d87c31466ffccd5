// What people reach for: F1 for help, the wheel and Ctrl+± to look closer, and the table to take
// elsewhere.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

#include "app/canvas_widget.h"
#include "app/window_language.h"
#include "control_clicks.h"
#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;

namespace {

// Finds a QAction child by object name, or nullptr if there is none.
QAction* action(const StereogramForm& window, const char* name) {
  return window.findChild<QAction*>(name);
}

// Shortcuts reach only the active window.
void open_active(StereogramForm& window) {
  // The window is activated and the test waits until it is active before any key click is sent.
  open_main_screen(window);
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Sends a vertical angle delta of 120 per notch, at the local point and its global mapping. In the
// test below three notches raise the zoom above 1.9 and minus ten bring it back to 1.
void turn_wheel(CanvasWidget& canvas, QPointF at, int notches) {
  QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&canvas, &wheel);
}

// Where the canvas reports a pointer at `at`, in twips.
QPointF reported_at(CanvasWidget& canvas, QPointF at) {
  // Starts at (-1, -1), so the caller gets that value if no mouse_moved signal comes. sendEvent is
  // synchronous, so the lambda has run before the connection is removed.
  QPointF reported(-1, -1);
  const auto connection =
      QObject::connect(&canvas, &CanvasWidget::mouse_moved, [&reported](double x, double y) {
        reported = {x, y};
      });
  QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&canvas, &move);
  QObject::disconnect(connection);
  return reported;
}

// Runs the program binary with "table" followed by the options, waits up to 60 seconds, and
// returns its standard output as UTF-8.
QString program_table(const QStringList& options) {
  QProcess program;
  program.start(KYRENITE_BINARY, QStringList{"table"} + options);
  program.waitForFinished(60000);
  return QString::fromUtf8(program.readAllStandardOutput());
}

}  // namespace

class ReachForTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The English text is read right after the language switch, with posted and pending events
  // flushed so the help window can update. The language is set back to ja before the English
  // checks, so a failing check cannot leave later tests in English. The title is therefore
  // compared in Japanese.
  void f1_opens_a_help_window_in_the_window_language() {
    StereogramForm window;
    open_active(window);
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<QDialog*>("HelpWindow");
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    const QString japanese = help->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY(japanese.contains("Ctrl+0"));
    QVERIFY(japanese.contains(QString::fromUtf8("右ボタンでドラッグ")));
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QString english = help->findChild<QTextBrowser*>()->toPlainText();
    set_language(Language::ja);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(english.contains("Drag with the right button"));
    QVERIFY(english.contains("zoom in / zoom out / whole picture"));
    QCOMPARE(help->windowTitle(), QString::fromUtf8("Kyrenite のヘルプ"));
  }

  // The point under the pointer stays under it while the picture grows and shrinks.
  void the_wheel_zooms_about_the_pointer_and_ctrl_0_shows_the_whole() {
    StereogramForm window;
    open_active(window);
    click(window, "計算");
    CanvasWidget& canvas = window.canvas();
    const QPointF pointer(canvas.width() * 0.3, canvas.height() * 0.6);
    // before is the twip position the canvas reports under the pointer at zoom 1. The check after
    // three notches requires it to move less than one twip in x and y.
    const QPointF before = reported_at(canvas, pointer);
    const QImage whole = canvas.grab().toImage();
    turn_wheel(canvas, pointer, 3);
    QVERIFY(canvas.view_zoom() > 1.9);
    const QPointF after = reported_at(canvas, pointer);
    QVERIFY2(std::abs(after.x() - before.x()) < 1 && std::abs(after.y() - before.y()) < 1,
             qPrintable(QString("%1,%2 became %3,%4")
                            .arg(before.x())
                            .arg(before.y())
                            .arg(after.x())
                            .arg(after.y())));
    QVERIFY(canvas.grab().toImage() != whole);
    // A point elsewhere now covers fewer twips from the anchor.
    const QPointF right = reported_at(canvas, pointer + QPointF(100, 0));
    QVERIFY(right.x() - after.x() < 0.6 * 100 / (canvas.pixels_per_twip() / canvas.view_zoom()));

    // Ten notches out must stop at zoom 1.0 and bring the view origin back to zero, not go below.
    turn_wheel(canvas, pointer, -10);
    QCOMPARE(canvas.view_zoom(), 1.0);
    QCOMPARE(canvas.view_origin(), QPointF());

    // Two zoom-ins take the zoom past 2 and one zoom-out leaves it between 1 and 2. Ctrl+0 must
    // then restore zoom 1 and a grab equal pixel for pixel to the first one.
    action(window, "zoom_in_action")->trigger();
    action(window, "zoom_in_action")->trigger();
    QVERIFY(canvas.view_zoom() > 2);
    action(window, "zoom_out_action")->trigger();
    QVERIFY(canvas.view_zoom() > 1 && canvas.view_zoom() < 2);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(canvas.view_zoom(), 1.0);
    QCOMPARE(canvas.grab().toImage(), whole);
  }

  // Before any computation, the copy action leaves "before" on the clipboard and sets a message.
  // After 計算 the message is empty. Ctrl+Shift+C must then copy text that starts with the h,k,l,x,y
  // header and equals the program's table output given no options.
  void copy_table_gives_what_the_command_line_writes() {
    StereogramForm window;
    open_active(window);
    QGuiApplication::clipboard()->setText("before");
    action(window, "copy_table_action")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QVERIFY(!message(window).isEmpty());

    click(window, "計算");
    QVERIFY(message(window).isEmpty());
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith("h,k,l,x,y\n"));
    QCOMPARE(copied, program_table({}));
  }
};

QTEST_MAIN(ReachForTest)
#include "reach_for_test.moc"
