// 終了 and the window's close control end the event loop at once.
#include <QPushButton>
#include <QTimer>

#include "window_support.h"

using namespace kyrenite;

// Both tests end through the running event loop, which must return 0.
class Command1Test : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void quit_button_ends_the_program_also_with_a_drawing_on_the_canvas() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    window.recompute();
    // The click is queued so that it happens inside exec(); quitting only ends a loop that is
    // already running.
    QTimer::singleShot(0, &window, [&window] {
      QTest::mouseClick(kyrenite::testing::control<QPushButton>(window, "Command1"), Qt::LeftButton);
    });
    // After five seconds the loop is ended with 1, so a click that does not quit fails the
    // comparison instead of hanging the test.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // Quitting must also hide the window.
    QVERIFY(!window.isVisible());
  }

  void closing_the_window_ends_the_program() {
    StereogramForm window;
    window.show();
    // A queued close must end the loop the same way.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(Command1Test)
#include "command1_test.moc"
