// The window's room: a larger window keeps the canvas in its middle, and a window shrunk below
// what the controls need stops there, so that none of them is cut off.
#include <QTest>

#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "app/stereogram_form.h"
#include "control_clicks.h"

using namespace kyrenite;

namespace {

// Delivers posted events and processes pending ones, so resizes and relayouts are done before
// geometry is read.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

QWidget* control(StereogramForm& form, const char* name) {
  return kyrenite::testing::control<QWidget>(form, name);
}

}  // namespace

class WindowRoomTest : public QObject {
  Q_OBJECT
 private slots:
  // For each larger size, the canvas is no narrower than at start and keeps its top. Its centre
  // must also lie within 3 pixels of the form's middle.
  void a_larger_window_keeps_the_canvas_in_its_middle() {
    MainWindow main;
    main.show();
    main.form().show_main_screen();
    settle();
    StereogramForm& form = main.form();
    const QRect start = form.canvas().geometry();
    for (const QSize size : {QSize(1400, 1100), QSize(1600, 900), QSize(2000, 1100)}) {
      main.resize(size);
      settle();
      const QRect canvas = form.canvas().geometry();
      QVERIFY(canvas.width() >= start.width());
      QCOMPARE(canvas.top(), start.top());
      QVERIFY2(std::abs(canvas.center().x() - form.width() / 2) <= 3,
               qPrintable(QString("canvas %1..%2 in %3")
                              .arg(canvas.left())
                              .arg(canvas.right())
                              .arg(form.width())));
      // The side arrows stay at the canvas's edges.
      QVERIFY(control(form, "左回転")->geometry().right() <= canvas.left() + 2);
      // The arrows may overlap the canvas edge by up to 2 pixels, and the right arrow must stay
      // wholly inside the form.
      QVERIFY(control(form, "右回転")->geometry().left() >= canvas.right() - 2);
      QVERIFY(form.rect().contains(control(form, "右回転")->geometry()));
    }
  }

  // The last size is larger than the one before it, so growing back from the smallest size is
  // checked too. Each time, the form stays inside the main window and every visible direct child
  // stays inside the form.
  void a_window_shrunk_too_far_keeps_every_control_in_reach() {
    MainWindow main;
    main.show();
    main.form().show_main_screen();
    settle();
    StereogramForm& form = main.form();
    for (const QSize size : {QSize(500, 500), QSize(300, 200), QSize(700, 450)}) {
      main.resize(size);
      settle();
      QVERIFY(main.rect().contains(form.geometry()));
      for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden children and separate windows are skipped, as they take no room in the form.
        if (!child->isVisible() || child->isWindow()) continue;
        QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
      }
    }
  }
};

QTEST_MAIN(WindowRoomTest)
#include "window_room_test.moc"
