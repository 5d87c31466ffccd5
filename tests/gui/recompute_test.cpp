// The 計算 button and the one recompute every control goes through.
#include <QLabel>
#include <QPushButton>

#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Clicks the push button named 計算 with the left mouse button.
void press_calculate(StereogramForm& window) {
  QTest::mouseClick(kyrenite::testing::control<QPushButton>(window, "計算"), Qt::LeftButton);
}

// The message is the text of the label named 入力エラー.
QString message(const StereogramForm& window) {
  return kyrenite::testing::control<QLabel>(window, "入力エラー")->text();
}

// Counts a UTF-16 unit at or above 0x3000 as Japanese, so a message in ASCII only fails this
// check.
bool has_japanese(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x3000) return true;
  }
  return false;
}

// Number of display items on the canvas list; zero before any drawing.
std::size_t item_count(StereogramForm& window) { return window.canvas_list().items().size(); }

}  // namespace

class RecomputeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The net button ウルフネット stays hidden until the first computation, and a good computation leaves
  // the message empty.
  void calculate_draws_and_shows_the_net_button() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(!kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
    press_calculate(window);
    QVERIFY(window.state().computed());
    QVERIFY(item_count(window) > 0);
    QVERIFY(kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
    QVERIFY(message(window).isEmpty());
  }

  // Typed text is confirmed by the Enter rule first ("x" reads as 0), then the boxes show what
  // was used.
  void calculate_confirms_typed_indices_and_writes_back_what_it_used() {
    StereogramForm window;
    open_main_screen(window);
    // h and l are typed without the final true argument and k with it. Pressing 計算 must still take
    // all three, with "x" in l becoming 0. The direction then holds x = 5 and y = 2.
    type_into(window, "h", "5", false);
    type_into(window, "k", "2", true);
    type_into(window, "l", "x", false);
    press_calculate(window);
    QCOMPARE(box(window, "h")->text(), QString("5"));
    QCOMPARE(box(window, "k")->text(), QString("2"));
    QCOMPARE(box(window, "l")->text(), QString("0"));
    QCOMPARE(window.state().inputs.direction.x, 5.0);
    QCOMPARE(window.state().inputs.direction.y, 2.0);
  }

  // Each row names a box and a text that makes the inputs unusable: a zero length, a negative
  // length, or an angle of 180.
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

  // A good picture is drawn first. The bad input must give a Japanese message in a visible label
  // and leave the item count unchanged. Typing 1 back, and 90 for beta, must clear the message on
  // the next 計算.
  void unusable_input_keeps_the_previous_picture() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    StereogramForm window;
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

  // With h at 0 the direction is zero, and recompute returns false. Nothing is computed or drawn,
  // and the net button stays hidden.
  void a_zero_direction_is_refused_before_anything_is_drawn() {
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "h", "0", true);
    QVERIFY(!window.recompute());
    QVERIFY(has_japanese(message(window)));
    QVERIFY(!window.state().computed());
    QVERIFY(item_count(window) == 0);
    QVERIFY(!kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());
  }

  // Hitting the cap is said where the input problems are, and the next recompute below it
  // clears it.
  void a_full_table_is_reported_in_the_message_area_until_the_next_recompute() {
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "探索範囲", "20", true);
    QVERIFY(window.recompute());
    // With a search range of 20 the recompute still returns true, and the message area holds the
    // "data too many" line twice.
    QCOMPARE(message(window), QString("err : data too many\nerr : data too many"));
    type_into(window, "探索範囲", "3", true);
    QVERIFY(window.recompute());
    QCOMPARE(message(window), QString());
  }

  // Whatever is typed, Enter and 計算 either draw or explain; nothing may fail.
  void no_typed_text_can_break_the_window_data() {
    // Rows cover overflow, underflow, nan, inf, full-width digits, a tab, lone signs or points, an
    // unfinished exponent, a twenty-digit number, negative zero, a tiny value and a value near the
    // double limit.
    QTest::addColumn<QString>("typed");
    for (const char* text : {"1e400", "-1e400", "1e-400", "nan", "inf", "１２", "\t", "-", ".",
                             "1e", "99999999999999999999", "-0", "0.000001", "1e308"}) {
      QTest::newRow(text) << QString::fromUtf8(text);
    }
  }

  // Each of the twelve boxes gets the typed text in a fresh window. After 計算, either the state is
  // computed or the message is not empty; the box name is reported on failure.
  void no_typed_text_can_break_the_window() {
    QFETCH(QString, typed);
    for (const char* name : {"a", "b", "c", "alpha", "beta", "gamma", "h", "k", "l", "Map径",
                             "探索範囲", "探索直径"}) {
      StereogramForm window;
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
