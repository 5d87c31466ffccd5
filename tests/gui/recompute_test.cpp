// The 計算 button and the one recompute every control goes through.
#include <QLabel>
#include <QPushButton>

#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

void press_calculate(Form1Stereo& window) {
  QTest::mouseClick(kyrenite::testing::control<QPushButton>(window, "計算"), Qt::LeftButton);
}

QString message(const Form1Stereo& window) { return kyrenite::testing::control<QLabel>(window, "入力エラー")->text(); }

bool has_japanese(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x3000) return true;
  }
  return false;
}

std::size_t item_count(Form1Stereo& window) { return window.canvas_list().items().size(); }

}  // namespace

class RecomputeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void calculate_draws_and_shows_the_net_button() {
    Form1Stereo window;
    open_main_screen(window);
    QVERIFY(!kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
    press_calculate(window);
    QVERIFY(window.state().computed());
    QVERIFY(item_count(window) > 0);
    QVERIFY(kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
    QVERIFY(message(window).isEmpty());
  }

  void calculate_writes_back_the_indices_it_used() {
    Form1Stereo window;
    open_main_screen(window);
    type_into(window, "h", "5", false);
    type_into(window, "k", "2", true);
    type_into(window, "l", "x", false);
    press_calculate(window);
    QCOMPARE(box(window, "h")->text(), QString("1"));
    QCOMPARE(box(window, "k")->text(), QString("2"));
    QCOMPARE(box(window, "l")->text(), QString("0"));
    QCOMPARE(window.state().inputs.direction.x, 1.0);
    QCOMPARE(window.state().inputs.direction.y, 2.0);
  }

  void unusable_input_keeps_the_previous_picture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a = 0") << "a"
                           << "0";
    QTest::newRow("negative c") << "c"
                                << "-1";
    QTest::newRow("angle of 180") << "beta"
                                  << "180";
  }

  void unusable_input_keeps_the_previous_picture() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    Form1Stereo window;
    open_main_screen(window);
    press_calculate(window);
    const auto before = item_count(window);
    type_into(window, name.toUtf8().constData(), typed, true);
    press_calculate(window);
    QVERIFY(has_japanese(message(window)));
    QVERIFY(kyrenite::testing::control<QWidget>(window, "入力エラー")->isVisible());
    QCOMPARE(item_count(window), before);

    type_into(window, name.toUtf8().constData(), "1", true);
    if (name == "beta") type_into(window, "beta", "90", true);
    press_calculate(window);
    QVERIFY(message(window).isEmpty());
  }

  void a_zero_direction_is_refused_before_anything_is_drawn() {
    Form1Stereo window;
    open_main_screen(window);
    type_into(window, "h", "0", true);
    QVERIFY(!window.recompute());
    QVERIFY(has_japanese(message(window)));
    QVERIFY(!window.state().computed());
    QVERIFY(item_count(window) == 0);
    QVERIFY(!kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
  }

  void a_full_table_is_reported_on_the_window_surface() {
    Form1Stereo window;
    open_main_screen(window);
    type_into(window, "探索範囲", "20", true);
    QVERIFY(window.recompute());
    const auto& items = window.window_list().items();
    QVERIFY(!items.empty());
    QCOMPARE(items.front().text, std::string("err : data too many"));
    // The window paints its own surface under the controls, from its top-left corner.
    const QImage surface = window.grab(QRect(0, 0, window.width(), 20)).toImage();
    const QColor ground = window.palette().color(QPalette::Window);
    bool drawn = false;
    for (int x = 0; x < surface.width() && !drawn; ++x) {
      for (int y = 0; y < surface.height() && !drawn; ++y) {
        drawn = surface.pixelColor(x, y) != ground && !window.childAt(x, y);
      }
    }
    QVERIFY(drawn);
  }

  // Whatever is typed, Enter and 計算 either draw or explain; nothing may fail.
  void no_typed_text_can_break_the_window_data() {
    QTest::addColumn<QString>("typed");
    for (const char* text : {"1e400", "-1e400", "1e-400", "nan", "inf", "１２", "\t", "-", ".",
                             "1e", "99999999999999999999", "-0", "0.000001", "1e308"}) {
      QTest::newRow(text) << QString::fromUtf8(text);
    }
  }

  void no_typed_text_can_break_the_window() {
    QFETCH(QString, typed);
    for (const char* name : {"a", "b", "c", "alpha", "beta", "gamma", "h", "k", "l", "Map径",
                             "探索範囲", "探索直径"}) {
      Form1Stereo window;
      open_main_screen(window);
      type_into(window, "探索範囲", "1", true);  // keeps each run short
      type_into(window, name, typed, true);
      press_calculate(window);
      QVERIFY2(window.state().computed() || !message(window).isEmpty(), name);
    }
  }
};

QTEST_MAIN(RecomputeTest)
#include "recompute_test.moc"
