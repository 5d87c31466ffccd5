// The picture on screen and what is said about it agree: the options added beside the original
// ones redraw at once, values typed and not yet drawn are announced over the picture, a saved
// picture is the one on screen with its own caption, and 元の向き returns to the direction last
// typed or drawn, which drags do not lose.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/canvas_widget.h"
#include "app/session_controls.h"
#include "app/window_language.h"
#include "control_clicks.h"
#include "test_settings.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

QLabel* notice(const StereogramForm& window) {
  return window.canvas().findChild<QLabel*>(QString::fromUtf8("図の更新待ち"));
}

bool out_of_date(const StereogramForm& window) { return notice(window)->isVisible(); }

void click_option(const StereogramForm& window, const char* name) {
  QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton, Qt::NoModifier,
                    QPoint(5, 5));
}

QStringList direction_boxes(const StereogramForm& window) {
  return {box(window, "h")->text(), box(window, "k")->text(), box(window, "l")->text()};
}

// Saves the picture through File ▸ Save picture, typing `path` into the dialog as a user would.
void save_picture_as(StereogramForm& window, const QString& path) {
  QTimer::singleShot(0, [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
  });
  window.findChild<QAction*>("save_picture_action")->trigger();
}

// Prints with 印刷, choosing a PDF file in the print dialog as a user would.
void print_through_dialog(StereogramForm& window, const QString& pdf) {
  QTimer::singleShot(0, [pdf] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    auto* file = dialog->findChild<QLineEdit*>("filename");
    QVERIFY(file);
    file->setText(pdf);
    static_cast<QDialog*>(dialog)->accept();
  });
  click(window, "印刷");
}

QString read_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A drag of the crystal with the right button, `dx` pixels to the right.
void drag_right(StereogramForm& window, int dx) {
  CanvasWidget& canvas = window.canvas();
  const QPoint from = canvas.rect().center();
  QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, from);
  for (int step = 1; step <= 4; ++step) {
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx * step / 4, dx * step / 8)),
                     canvas.mapToGlobal(QPointF(from + QPoint(dx * step / 4, dx * step / 8))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
  }
  QTest::mouseRelease(&canvas, Qt::RightButton, Qt::NoModifier, from + QPoint(dx, dx / 2));
  QTest::qWait(80);  // the drag draws its last frame on a timer
}

}  // namespace

class PictureTruthTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { kyrenite::testing::use_test_settings(); }
  void cleanup() {
    set_language(Language::ja);
    kyrenite::testing::forget_settings_and_last_session();
  }

  void the_added_options_redraw_at_once_data() {
    QTest::addColumn<QString>("option");
    for (const char* name : {"等積投影", "下半球", "両半球", "ラベル整理", "上線表記"})
      QTest::newRow(name) << QString::fromUtf8(name);
  }
  void the_added_options_redraw_at_once() {
    QFETCH(QString, option);
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const ProjectionInputs before = window.held_state().drawn;
    const auto revision = window.canvas_list().revision();
    click_option(window, option.toUtf8().constData());
    QVERIFY(window.canvas_list().revision() != revision);
    const ProjectionInputs& drawn = window.held_state().drawn;
    QVERIFY(drawn.projection != before.projection || drawn.hemisphere != before.hemisphere ||
            drawn.declutter != before.declutter || drawn.overbar != before.overbar);
    QVERIFY(!out_of_date(window));
  }

  void before_the_first_drawing_an_option_draws_nothing() {
    StereogramForm window;
    open_main_screen(window);
    click_option(window, "両半球");
    QVERIFY(!window.held_state().computed());
    QVERIFY(!out_of_date(window));
  }

  // The original entries keep waiting for Enter and 計算, and the picture says it is waiting.
  void values_not_yet_drawn_are_announced_over_the_picture() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    QVERIFY(!out_of_date(window));
    const auto revision = window.canvas_list().revision();
    type_into(window, "a", "4", false);
    QVERIFY(out_of_date(window));
    QCOMPARE(window.canvas_list().revision(), revision);  // nothing redrawn
    type_into(window, "a", "1.0", false);                 // the same number again
    QVERIFY(!out_of_date(window));
    type_into(window, "Map径", "25", true);  // held at 20, as drawn
    QVERIFY(!out_of_date(window));
    type_into(window, "h", "2", true);
    QVERIFY(out_of_date(window));
    click(window, "計算");
    QVERIFY(!out_of_date(window));
    click_option(window, "軸方位");
    QVERIFY(out_of_date(window));
    QCOMPARE(window.held_state().drawn.shown, ShownKind::planes);
    click_option(window, "面方位");
    QVERIFY(!out_of_date(window));
    kyrenite::testing::click_arrow(*control<Stepper>(window, "画面フォント変更"), true);
    QVERIFY(out_of_date(window));
  }

  void the_announcement_speaks_the_window_language() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    type_into(window, "b", "2", false);
    QVERIFY(notice(window)->text().contains("計算"));
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QVERIFY2(notice(window)->text().contains("Draw"), qPrintable(notice(window)->text()));
    QVERIFY(out_of_date(window));
  }

  // The case: an option changed, a value typed, and the picture saved.
  void a_saved_picture_is_the_one_on_screen_with_its_own_caption() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    click_option(window, "両半球");
    type_into(window, "h", "2", true);  // confirmed, not drawn
    type_into(window, "a", "4", false);
    QVERIFY(out_of_date(window));
    const QString path = dir.filePath("picture.svg");
    save_picture_as(window, path);
    const QString svg = read_text(path);
    QVERIFY2(svg.contains("両半球") && svg.contains("中心 (1 0 0)"), qPrintable(path));
    QVERIFY(!svg.contains("中心 (2 0 0)"));
    QVERIFY(out_of_date(window));  // saving draws nothing
  }

  // Print takes the values in force and says that the page was computed again from them.
  void printing_an_out_of_date_picture_is_said_in_the_window() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    print_through_dialog(window, dir.filePath("same.pdf"));
    QVERIFY(QFile::exists(dir.filePath("same.pdf")));
    QVERIFY2(message(window).isEmpty(), qPrintable(message(window)));
    type_into(window, "a", "4", false);
    const auto revision = window.canvas_list().revision();
    print_through_dialog(window, dir.filePath("new.pdf"));
    QVERIFY(QFile::exists(dir.filePath("new.pdf")));
    QVERIFY2(message(window).contains("計算し直し"), qPrintable(message(window)));
    QCOMPARE(window.canvas_list().revision(), revision);  // the screen keeps its picture
    QVERIFY(out_of_date(window));
  }

  void reset_view_returns_to_the_direction_typed_after_tilts_and_drags() {
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "h", "1", true);
    type_into(window, "k", "1", true);
    click(window, "計算");
    click(window, "左回転");
    click(window, "上回転");
    drag_right(window, 60);
    QVERIFY(direction_boxes(window) != QStringList({"1", "1", "0"}));
    click(window, "向きリセット");
    QCOMPARE(direction_boxes(window), QStringList({"1", "1", "0"}));
    const ProjectionInputs& in = window.held_state().inputs;
    QCOMPARE(in.direction.x, 1.0);
    QCOMPARE(in.direction.z, 0.0);
    QCOMPARE(in.turn.cos, 1.0);
  }

  // After a drag the boxes show four decimals; a 計算 then draws the exact direction, which becomes
  // the one 元の向き returns to.
  void a_drag_is_shown_to_four_decimals_and_drawn_exactly() {
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "a", "5.43", true);
    type_into(window, "b", "5.43", true);
    type_into(window, "c", "5.43", true);
    type_into(window, "k", "1", true);
    click(window, "計算");
    drag_right(window, 70);
    const Vec3 exact = window.held_state().inputs.direction;
    for (const QString& text : direction_boxes(window)) {
      const int point = text.indexOf('.');
      QVERIFY2(point < 0 || text.size() - point - 1 <= 4, qPrintable(text));
    }
    QVERIFY(std::abs(box(window, "h")->text().toDouble() - exact.x) <= 0.5e-4);
    QVERIFY(!out_of_date(window));
    click(window, "計算");
    const Vec3& drawn = window.held_state().drawn.direction;
    QCOMPARE(drawn.x, exact.x);
    QCOMPARE(drawn.y, exact.y);
    QCOMPARE(drawn.z, exact.z);
    click(window, "左回転");
    click(window, "向きリセット");
    QCOMPARE(window.held_state().inputs.direction.x, exact.x);
    QCOMPARE(window.held_state().inputs.direction.z, exact.z);
  }

  void a_session_shows_its_exact_direction_rounded() {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.json");
    {
      StereogramForm window;
      open_main_screen(window);
      click(window, "計算");
      drag_right(window, 70);
      QVERIFY(!save_window_session(window, path));
    }
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(!open_window_session(window, path));
    for (const char* name : {"h", "k", "l"}) {
      QLineEdit* edit = box(window, name);
      QVERIFY2(edit->text().size() <= 7, qPrintable(edit->text()));
      QCOMPARE(edit->cursorPosition(), 0);  // the first digits show
    }
    QVERIFY(!out_of_date(window));
  }
};

QTEST_MAIN(PictureTruthTest)
#include "picture_truth_test.moc"
