// The dock of later tools: out of the way until asked for, and the laid-out window keeps its size.
#include "app/tools_dock.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QTest>

#include "app/main_window.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"

using namespace kyrenite;

namespace {

// Delivers posted events and then processes pending ones, so layout and show or hide changes are
// done before sizes are read.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace

class ToolsDockTest : public QObject {
  Q_OBJECT
 private slots:
  // The dock starts hidden on the right. Its toggle action carries its object name and Ctrl+T and
  // sits in one of the menu bar's menus. Showing the dock widens the main window instead of
  // shrinking the form, and hiding it gives the width back.
  void hidden_at_start_and_shown_from_the_view_menu() {
    MainWindow main;
    main.show();
    main.form().show_main_screen();
    settle();
    ToolsDock& dock = main.form().tools_dock();
    QVERIFY(!dock.isVisible());
    QCOMPARE(main.dockWidgetArea(&dock), Qt::RightDockWidgetArea);

    auto* action = main.form().tools_dock().toggleViewAction();
    QCOMPARE(action->objectName(), QString("tools_dock_action"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QList<QAction*> in_menus;
    // Each menu bar action is taken to carry a menu, and the items of all of them are gathered so
    // the toggle can be found in any.
    for (QAction* menu : main.menuBar()->actions()) in_menus += menu->menu()->actions();
    QVERIFY(in_menus.contains(action));

    const QSize form_size = main.form().size();
    const int window_width = main.width();
    action->trigger();
    settle();
    QVERIFY(dock.isVisible());
    QVERIFY(main.width() > window_width);
    QCOMPARE(main.form().size(), form_size);

    action->trigger();
    settle();
    QVERIFY(!dock.isVisible());
    QCOMPARE(main.width(), window_width);
    QCOMPARE(main.form().size(), form_size);
  }

  // add_section names the group box it returns and stacks it in the dock. The dock title follows
  // the language setting, while a section title given without a translation mark stays as given.
  void sections_stack_in_order_and_follow_the_language() {
    StereogramForm window;
    ToolsDock& dock = window.tools_dock();
    QGroupBox* first = dock.add_section("first_section", QT_TRANSLATE_NOOP("tools", "ツール"));
    QGroupBox* second = dock.add_section("second_section", "second");
    QCOMPARE(first->objectName(), QString("first_section"));
    QVERIFY(dock.findChild<QGroupBox*>("second_section") == second);
    QCOMPARE(dock.windowTitle(), QString::fromUtf8("ツール"));
    set_language(Language::en);
    settle();
    QCOMPARE(dock.windowTitle(), QString("Tools"));
    QCOMPARE(second->title(), QString("second"));
    set_language(Language::ja);
    settle();
    QCOMPARE(dock.windowTitle(), QString::fromUtf8("ツール"));
  }
};

QTEST_MAIN(ToolsDockTest)
#include "tools_dock_test.moc"
