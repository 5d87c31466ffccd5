// Every control of the window explains itself in both languages: by a caption it shows, or by a
// tooltip; the two picking options carry a name; the printer frame shows its units and can be
// left with Cancel.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/tools_dock.h"
#include "app/window_language.h"
#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::open_main_screen;

namespace {

bool has_japanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff)) return true;
  }
  return false;
}

// A caption explains a button when it is a word, not an arrow or the hidden "Option1".
bool explained_by_caption(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr || qobject_cast<const QRadioButton*>(&widget)) return false;
  const QString text = button->text();
  return text.size() > 2 && text != "Option1";
}

// The controls a user acts on in the laid-out window; the dock's tools name their boxes with
// captions beside them.
QList<QWidget*> controls_of(StereogramForm& window) {
  QList<QWidget*> found;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
    if (widget->window() != &window || window.tools_dock().isAncestorOf(widget)) continue;
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QAbstractSlider*>(widget)) {
      found << widget;
    }
  }
  return found;
}

}  // namespace

class ControlTipsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { set_language(Language::ja); }

  void every_control_explains_itself_in_both_languages() {
    StereogramForm window;
    open_main_screen(window);
    for (const Language language : {Language::ja, Language::en}) {
      set_language(language);
      QCoreApplication::sendPostedEvents();
      const QList<QWidget*> controls = controls_of(window);
      QVERIFY(controls.size() > 60);
      QStringList unexplained, untranslated;
      for (const QWidget* widget : controls) {
        const QString tip = widget->toolTip();
        if (tip.isEmpty() && !explained_by_caption(*widget)) unexplained << widget->objectName();
        if (language == Language::en && has_japanese(tip)) untranslated << widget->objectName();
      }
      QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(", ")));
      QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
    }
  }

  void the_picking_options_are_named() {
    StereogramForm window;
    open_main_screen(window);
    auto* axis = control<QRadioButton>(window, "方位指定Option");
    auto* free = control<QRadioButton>(window, "自由回転Option");
    QCOMPARE(free->accessibleName(), QString("自由回転"));
    QCOMPARE(axis->accessibleName(), QString("方位指定"));
    QVERIFY(free->toolTip().contains("自由回転"));
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(free->accessibleName(), QString("Free"));
    QVERIFY(free->toolTip().startsWith("Free"));
  }

  void the_printer_frame_shows_units_and_cancel_restores_it() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "印刷設定");
    for (const char* unit : {"Limit_r単位", "pr_cnt_x単位", "pr_cnt_y単位"})
      QCOMPARE(control<QLabel>(window, unit)->text(), QString("twip"));
    QCOMPARE(control<QLabel>(window, "フォントサイズ単位")->text(), QString("pt"));
    auto* x_bar = control<Stepper>(window, "pr_cnt_xHScroll1");
    x_bar->setValue(x_bar->value() + 400);
    QVERIFY(window.held_state().printer.centre_x != 5700);
    click(window, "プリンター取消");
    QVERIFY(!control<QWidget>(window, "プリンター設定")->isVisible());
    QCOMPARE(window.held_state().printer.centre_x, 5700.0);
    QCOMPARE(box(window, "pr_cnt_xText1")->text(), QString("5700"));
    // OK keeps what was set.
    click(window, "印刷設定");
    x_bar->setValue(x_bar->value() + 400);
    click(window, "プリンターOK");
    QVERIFY(window.held_state().printer.centre_x != 5700);
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(control<QAbstractButton>(window, "プリンター取消")->text(), QString("Cancel"));
  }
};

QTEST_MAIN(ControlTipsTest)
#include "control_tips_test.moc"
