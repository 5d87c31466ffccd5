// Japanese and English: switching at run time, captions that fit their boxes in both, and the
// menu bar over the window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/caption_fit.h"
#include "app/main_window.h"
#include "app/session_controls.h"
#include "app/window_language.h"
#include "app/window_main.h"
#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::control;

namespace {

void switch_to(Language language) {
  set_language(language);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

QString caption(const StereogramForm& window, const char* name) {
  return caption_of(*control<QWidget>(window, name));
}

// Closes whatever modal dialog a handler opens, as a user pressing Cancel would.
void cancel_next_dialog() {
  QTimer::singleShot(200, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
}

// Whether a text holds kana or kanji, which an English window shows only in data (a crystal's
// name), never in its own texts.
bool has_japanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff)) return true;
  }
  return false;
}

// Every text the window shows of its own: captions, titles, tooltips and the menus' entries,
// keyed by where they stand.
QMap<QString, QString> shown_texts(const QWidget& top) {
  QMap<QString, QString> texts;
  const auto keep = [&texts](const QObject& owner, const char* what, const QString& text) {
    if (!text.isEmpty()) texts.insert(owner.objectName() + "/" + what, text);
  };
  for (const QWidget* widget : top.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
      keep(*widget, "text", button->text());
    if (auto* label = qobject_cast<const QLabel*>(widget)) keep(*widget, "text", label->text());
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
      keep(*widget, "title", frame->title());
    keep(*widget, "tip", widget->toolTip());
  }
  for (const QAction* action : top.findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    keep(*action, "text", action->text());
    keep(*action, "tip", action->toolTip());
  }
  for (const QMenu* menu : top.findChildren<QMenu*>()) keep(*menu, "title", menu->title());
  return texts;
}

// The texts of `texts` that are still Japanese, for a window that speaks English. The choice of
// Japanese names itself in Japanese in every language.
QStringList japanese_among(const QMap<QString, QString>& texts) {
  QStringList found;
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    if (it.key().startsWith("japanese_action/")) continue;
    if (has_japanese(it.value())) found << it.key() + ": " + it.value();
  }
  return found;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { set_window_fonts(); }
  void cleanup() { switch_to(Language::ja); }

  void switching_changes_captions_both_ways() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    struct Row {
      const char* name;
      const char* ja;
      const char* en;
    };
    const Row rows[] = {{"計算", "計算", "Draw"},
                        {"格子定数", "格子定数", "Lattice"},
                        {"Label1", "Map径(cm)", "Map D (cm)"},
                        {"Frame3", "対称表示機能", "Symmetric"},
                        {"面方位投影", "面方位投影", "Plane (hkl)"},
                        {"ウルフネット", "ウルフネット非表示", "Wulff net off"},
                        {"Label12", "Font Size", "Font size"},
                        {"投影方位l", "ｌ", "ｌ"},
                        {"太線色", "黒", "black"}};
    const auto text = [&window](const char* name) {
      if (auto* box = control<QLineEdit>(window, name)) return box->text();
      return caption(window, name);
    };
    for (const Language language : {Language::en, Language::ja, Language::en}) {
      switch_to(language);
      for (const Row& row : rows) {
        QCOMPARE(text(row.name), QString::fromUtf8(language == Language::en ? row.en : row.ja));
      }
    }
    // What handlers set follows as well: u v w stay u v w, the net switch keeps its state.
    QTest::mouseClick(control<QRadioButton>(window, "軸方位投影"), Qt::LeftButton);
    window.recompute();
    control<QPushButton>(window, "ウルフネット")->click();
    switch_to(Language::ja);
    QCOMPARE(caption(window, "投影方位h"), QString("u"));
    QCOMPARE(caption(window, "ウルフネット"), QString::fromUtf8("ウルフネット表示"));
    switch_to(Language::en);
    QCOMPARE(caption(window, "ウルフネット"), QString("Wulff net on"));
    QCOMPARE(caption(window, "投影方位l"), QString("w"));
  }

  // Switched at run time, every widget, tooltip and menu entry speaks English, and coming back
  // to Japanese restores every text exactly; a session saved in English does the same.
  void every_text_follows_a_switch_at_run_time() {
    MainWindow main;
    StereogramForm& window = main.form();
    main.show();
    window.show_main_screen();
    window.recompute();
    const QMap<QString, QString> japanese = shown_texts(main);
    QVERIFY(japanese.size() > 80);
    for (const char* name : {"消滅則", "ラベル整理", "上線表記", "計算", "Frame3"})
      QVERIFY2(japanese.contains(QString::fromUtf8(name) + "/text") ||
                   japanese.contains(QString::fromUtf8(name) + "/title"),
               name);
    switch_to(Language::en);
    const QMap<QString, QString> english = shown_texts(main);
    QStringList changed_keys;
    for (const QString& key : english.keys() + japanese.keys())
      if (english.contains(key) != japanese.contains(key)) changed_keys << key;
    QVERIFY2(changed_keys.isEmpty(), qPrintable(changed_keys.join(", ")));
    const QStringList left = japanese_among(english);
    QVERIFY2(left.isEmpty(), qPrintable(left.join("\n")));
    switch_to(Language::ja);
    QCOMPARE(shown_texts(main), japanese);

    QTemporaryDir dir;
    const QString path = dir.filePath("english.json");
    switch_to(Language::en);
    QVERIFY(!save_window_session(window, path));
    switch_to(Language::ja);
    QVERIFY(!open_window_session(window, path));
    QCoreApplication::processEvents();
    const QStringList after_session = japanese_among(shown_texts(main));
    QVERIFY2(after_session.isEmpty(), qPrintable(after_session.join("\n")));
  }

  void refusals_follow_the_language() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    kyrenite::testing::type_into(window, "a", "0", true);
    switch_to(Language::en);
    window.recompute();
    auto* message = control<QLabel>(window, "入力エラー");
    QVERIFY2(message->text().startsWith("lattice constant a"), qPrintable(message->text()));
    switch_to(Language::ja);
    window.recompute();
    QVERIFY2(message->text().startsWith(QString::fromUtf8("格子定数 a")),
             qPrintable(message->text()));
    // A message on show follows a switch by itself.
    switch_to(Language::en);
    QVERIFY2(message->text().startsWith("lattice constant a"), qPrintable(message->text()));
    switch_to(Language::ja);
    QVERIFY2(message->text().startsWith(QString::fromUtf8("格子定数 a")),
             qPrintable(message->text()));
  }

  // The warning on a box whose text is not a clean number, with its hint about the comma, speaks
  // the window's language.
  void a_box_warning_speaks_the_language() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    switch_to(Language::en);
    kyrenite::testing::type_into(window, "a", "3,21", false);
    const QString tip = control<QLineEdit>(window, "a")->toolTip();
    switch_to(Language::ja);
    QVERIFY2(tip.contains("Value used: 3") && tip.contains("decimal point"), qPrintable(tip));
    QVERIFY2(japanese_among({{"a/tip", tip}}).isEmpty(), qPrintable(tip));
  }

  // Every caption, in either language, fits its box on the lines the box gives it, in a font no
  // smaller than the floor; a one-line caption also fits the box's height.
  void every_caption_fits_its_box_in_both_languages() {
    MainWindow main;
    StereogramForm& window = main.form();
    main.show();
    window.show_main_screen();
    for (const Language language : {Language::ja, Language::en, Language::ja}) {
      switch_to(language);
      int walked = 0;
      for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString text = caption_of(*widget);
        if (text.isEmpty()) continue;
        const QFont font = widget->font();
        const QSize room = caption_room(*widget);
        const QFontMetricsF metrics(font);
        // Option buttons with no room beside their indicator show no caption at all.
        if (qobject_cast<QRadioButton*>(widget) &&
            room.width() < metrics.horizontalAdvance(text.left(1))) {
          continue;
        }
        ++walked;
        const QString where = widget->objectName() + ": " + text;
        QVERIFY2(font.pointSizeF() >= kCaptionFloorPoints, qPrintable(where));
        if (qobject_cast<QPushButton*>(widget)) {
          QVERIFY2(text_fits(text, font, room, caption_lines(*widget, font)), qPrintable(where));
        } else {
          QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
                   qPrintable(where + QString(" needs %1 of %2 px")
                                          .arg(metrics.horizontalAdvance(text))
                                          .arg(room.width())));
          // One line, whole: nothing cut off above or below.
          QVERIFY2(metrics.height() <= room.height(),
                   qPrintable(where + QString(" needs %1 of %2 px in height")
                                          .arg(metrics.height())
                                          .arg(room.height())));
        }
      }
      QVERIFY(walked > 40);
    }
  }

  void japanese_captions_that_fit_keep_their_own_font() {
    StereogramForm window;
    QCOMPARE(control<QWidget>(window, "計算")->font().pointSizeF(), 9.0);
    QCOMPARE(control<QWidget>(window, "格子定数")->font().pointSizeF(), 9.0);
  }

  void menus_hold_the_window_actions_with_standard_shortcuts() {
    MainWindow main;
    StereogramForm& window = main.form();
    QVERIFY(!main.menuBar()->isVisibleTo(&main));
    main.show();
    window.show_main_screen();
    QVERIFY(main.menuBar()->isVisibleTo(&main));
    // The area under the menu bar keeps the laid-out size.
    QCOMPARE(window.size().width(), main.size().width());

    const struct {
      const char* name;
      QKeySequence::StandardKey key;
    } shortcuts[] = {{"save_picture_action", QKeySequence::Save},
                     {"print_action", QKeySequence::Print},
                     {"quit_action", QKeySequence::Quit}};
    QList<QAction*> in_menus;
    for (QAction* menu : main.menuBar()->actions()) in_menus += menu->menu()->actions();
    for (const auto& s : shortcuts) {
      auto* action = window.findChild<QAction*>(s.name);
      QVERIFY2(action, s.name);
      QCOMPARE(action->shortcut(), QKeySequence(s.key));
      QVERIFY2(in_menus.contains(action), s.name);
    }
    QVERIFY(main.findChild<QAction*>("about_action"));
    QVERIFY(QMessageBoxTextHasLicences());
  }

  void menu_actions_run_the_handlers_of_the_buttons() {
    MainWindow main;
    StereogramForm& window = main.form();
    main.show();
    window.show_main_screen();
    auto* net = window.findChild<QAction*>("wulff_net_action");
    QVERIFY(!net->isEnabled());
    window.recompute();
    QVERIFY(net->isEnabled());
    net->trigger();
    QVERIFY(window.state().net.on);
    QCOMPARE(caption(window, "ウルフネット"), QString::fromUtf8("ウルフネット表示"));

    // Saving reads the boxes first, as every action does; the dialog is cancelled.
    kyrenite::testing::type_into(window, "b", "2", false);
    cancel_next_dialog();
    window.findChild<QAction*>("save_picture_action")->trigger();
    QCOMPARE(window.state().inputs.cell.b, 2.0);

    kyrenite::testing::type_into(window, "c", "3", false);
    cancel_next_dialog();
    window.findChild<QAction*>("print_action")->trigger();
    QCOMPARE(window.state().inputs.cell.c, 3.0);

    switch_to(Language::en);
    QCOMPARE(main.menuBar()->actions().first()->text(), QString("&File"));
    QVERIFY(main.findChild<QAction*>("english_action")->isChecked());
    main.findChild<QAction*>("japanese_action")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(caption(window, "計算"), QString::fromUtf8("計算"));
    QCOMPARE(main.menuBar()->actions().first()->text(), QString::fromUtf8("ファイル(&F)"));

    window.findChild<QAction*>("quit_action")->trigger();
    QVERIFY(!main.isVisible());
  }

 private:
  static bool QMessageBoxTextHasLicences() {
    const QString text = about_text();
    for (const char* part : {"LGPL-3.0", "MPL-2.0", "BSD-3-Clause", "MIT", KYRENITE_TEST_VERSION}) {
      if (!text.contains(part)) return false;
    }
    return true;
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
