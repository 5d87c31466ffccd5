// Sessions in the window: saved, opened again, refused, restored at start-up, and the same
// picture from the command line.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/canvas_widget.h"
#include "app/session_controls.h"
#include "app/window_language.h"
#include "control_clicks.h"
#include "render/picture_writers.h"
#include "render/qt_text_metrics.h"
#include "scene/conventions.h"
#include "test_settings.h"
#include "wulffnet/style_stepper.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Serialises the canvas list to JSON bytes, so two windows' pictures can be compared as whole
// texts.
QByteArray canvas_json(StereogramForm& window) {
  return QByteArray::fromStdString(display_list_json(window.canvas_list()));
}

// A hexagonal crystal along an axis, equal-area, both hemispheres, the net on in a changed style,
// moved printer settings and a turned view: every part of a session away from its start.
void set_up_a_picture(StereogramForm& window) {
  // The boxes are typed and confirmed, the radio buttons and check boxes clicked, then the
  // computation and the net are run. Net style, printer settings and turn are then set directly in
  // the state and recomputed, so the session must carry values no control was used for.
  open_main_screen(window);
  const struct {
    const char* box;
    const char* text;
  } values[] = {{"a", "3.21"}, {"c", "5.21"}, {"gamma", "120"},  {"h", "1"},
                {"k", "1"},    {"l", "2"},    {"探索範囲", "4"}, {"Map径", "16"}};
  for (const auto& value : values) type_into(window, value.box, value.text, true);
  control<QRadioButton>(window, "軸方位投影")->click();
  control<QRadioButton>(window, "等積投影")->click();
  control<QRadioButton>(window, "両半球")->click();
  control<QCheckBox>(window, "ラベル整理")->click();
  control<QCheckBox>(window, "上線表記")->click();
  click(window, "計算");
  click(window, "ウルフネット");
  WindowState& state = window.state();
  state.net.style.thick_color = 4;
  state.net.style.thin_interval = 5;
  state.printer.centre_x = 6100;
  state.printer.font_size = 8;
  state.inputs.turn = Turn{0.6, 0.8};
  window.recompute();
}

// Writes the raw text to a file in the temporary folder and returns its path. The result of open
// is not checked, and the file is closed when the QFile goes out of scope at return.
QString write_file(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text);
  return path;
}

}  // namespace

class SessionWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test starts from the test settings. cleanup runs after every test and clears the settings
  // and the last session, so a restore flag or a session file left by one test cannot reach the
  // next.
  void initTestCase() { kyrenite::testing::use_test_settings(); }
  void cleanup() { kyrenite::testing::forget_settings_and_last_session(); }

  // The reopened window must produce byte-identical canvas JSON. Its boxes, radio buttons and
  // check boxes must show the first window's values, including the state fields that
  // set_up_a_picture wrote directly. A further computation from those controls must still give the
  // same JSON.
  void a_saved_session_opened_in_a_new_window_draws_the_same_picture() {
    QTemporaryDir dir;
    StereogramForm first;
    set_up_a_picture(first);
    const QString path = dir.filePath("hex.json");
    QVERIFY(!save_window_session(first, path));

    StereogramForm second;
    open_main_screen(second);
    QVERIFY(!open_window_session(second, path));
    QCOMPARE(canvas_json(second), canvas_json(first));
    // The controls show what is drawn, so the next action starts from it.
    for (const char* name : {"a", "c", "gamma", "h", "k", "l", "探索範囲", "Map径"}) {
      QCOMPARE(box(second, name)->text(), box(first, name)->text());
    }
    for (const char* name : {"軸方位投影", "等積投影", "両半球"}) {
      QVERIFY(control<QRadioButton>(second, name)->isChecked());
    }
    for (const char* name : {"ラベル整理", "上線表記"}) {
      QVERIFY(control<QCheckBox>(second, name)->isChecked());
    }
    QCOMPARE(control<QPushButton>(second, "ウルフネット")->text(), QString("ウルフネット表示"));
    QCOMPARE(box(second, "太線色")->text(), QString::fromUtf8(colour_name(4)));
    QCOMPARE(box(second, "細線間隔")->text(), QString("5"));
    QCOMPARE(box(second, "pr_cnt_xText1")->text(), QString("6100"));
    QCOMPARE(box(second, "フォントサイズ")->text(), QString("8"));
    // A recompute from the opened controls keeps the picture.
    click(second, "計算");
    QCOMPARE(canvas_json(second), canvas_json(first));
  }

  // A crystal opened from a CIF file, with the check box clicked, comes back as state. The canvas,
  // the check box, the space group box and the crystal label all match the first window.
  void a_crystal_and_its_space_group_come_back_with_the_session() {
    QTemporaryDir dir;
    StereogramForm first;
    open_main_screen(first);
    QVERIFY(first.open_crystal(KYRENITE_CIF_DIR "/silicon.cif"));
    control<QCheckBox>(first, "消滅則")->click();
    const QString path = dir.filePath("silicon.json");
    QVERIFY(!save_window_session(first, path));

    StereogramForm second;
    open_main_screen(second);
    QVERIFY(!open_window_session(second, path));
    QCOMPARE(canvas_json(second), canvas_json(first));
    QVERIFY(control<QCheckBox>(second, "消滅則")->isChecked());
    QCOMPARE(box(second, "空間群")->text(), box(first, "空間群")->text());
    QCOMPARE(control<QLabel>(second, "結晶")->text(), control<QLabel>(first, "結晶")->text());
    QVERIFY(second.state().crystal.has_value());
  }

  // The b value is typed with confirmation off, yet the saved JSON already holds 2.5 under
  // lattice.b. Saving reads the box as it stands, not only the confirmed inputs.
  void an_edit_not_yet_confirmed_is_saved() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "b", "2.5", false);
    const QString path = dir.filePath("typed.json");
    QVERIFY(!save_window_session(window, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto document = QJsonDocument::fromJson(file.readAll());
    QCOMPARE(document["lattice"]["b"].toDouble(), 2.5);
  }

  // Each row pairs the file's contents with a text the refusal must contain: a phrase naming the
  // failure, or the file name when the JSON is cut short or the space group is unknown.
  void a_refused_file_names_itself_and_changes_nothing_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("not a session")
        << QByteArray("{\"format\": \"other\"}") << "セッションのファイルではありません";
    QTest::newRow("truncated") << QByteArray("{\"format\": \"kyrenite-session\", \"ver")
                               << "session.json";
    QTest::newRow("newer") << QByteArray("{\"format\": \"kyrenite-session\", \"version\": 9}")
                           << "新しい版";
    QTest::newRow("out of range")
        << QByteArray("{\"format\": \"kyrenite-session\", \"version\": 1, \"range\": -4}")
        << "range";
    QTest::newRow("unknown space group")
        << QByteArray(
               "{\"format\": \"kyrenite-session\", \"version\": 1, "
               "\"crystal\": {\"space_group\": \"Q 9\"}}")
        << "session.json";
  }
  // The refusal must name the path and the reason. The canvas JSON, the range, the gamma angle and
  // the range box must all be left as set_up_a_picture left them, so a failed open changes
  // nothing.
  void a_refused_file_names_itself_and_changes_nothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = write_file(dir, "session.json", text);
    StereogramForm window;
    set_up_a_picture(window);
    const QByteArray before = canvas_json(window);
    const ProjectionInputs inputs = window.state().inputs;

    const auto failure = open_window_session(window, path);
    QVERIFY(failure.has_value());
    QVERIFY2(failure->contains(path), qPrintable(*failure));
    QVERIFY2(failure->contains(named), qPrintable(*failure));
    QCOMPARE(canvas_json(window), before);
    QCOMPARE(window.state().inputs.range, inputs.range);
    QCOMPARE(window.state().inputs.cell.gamma, inputs.cell.gamma);
    QCOMPARE(box(window, "探索範囲")->text(), QString("4"));
  }

  // The window speaks the session's language again, the net's captions and style names too.
  void the_language_comes_back_with_the_session() {
    QTemporaryDir dir;
    StereogramForm window;
    set_up_a_picture(window);
    const QString path = dir.filePath("english.json");
    {
      set_language(Language::en);
      QCoreApplication::processEvents();
      QVERIFY(!save_window_session(window, path));
      set_language(Language::ja);
      QCoreApplication::processEvents();
    }
    StereogramForm second;
    open_main_screen(second);
    QVERIFY(!open_window_session(second, path));
    QCoreApplication::processEvents();
    QCOMPARE(current_language(), Language::en);
    QCOMPARE(control<QPushButton>(second, "ウルフネット")->text(), QString("Wulff net on"));
    QCOMPARE(box(second, "太線色")->text(), QString::fromUtf8(colour_name(4, Language::en)));
    QCOMPARE(canvas_json(second), canvas_json(window));
    set_language(Language::ja);
    QCoreApplication::processEvents();
  }

  // A path that does not exist is refused with a message containing that path, and the window
  // stays uncomputed.
  void a_missing_file_is_refused_by_name() {
    StereogramForm window;
    open_main_screen(window);
    const auto failure = open_window_session(window, "/nonexistent/kyrenite.json");
    QVERIFY(failure && failure->contains("/nonexistent/kyrenite.json"));
    QVERIFY(!window.state().computed());
  }

  // The actions are found by object name. Save carries Ctrl+Shift+S, and the open action only has
  // to exist.
  void save_session_has_its_shortcut() {
    StereogramForm window;
    auto* save = window.findChild<QAction*>(QString::fromUtf8("save_session_action"));
    QVERIFY(save != nullptr);
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QVERIFY(window.findChild<QAction*>(QString::fromUtf8("open_session_action")) != nullptr);
  }

  // Off by default: the window starts from its start values, and closing keeps nothing.
  void the_last_session_is_kept_and_restored_only_when_turned_on() {
    {
      // With the restore action off, closing writes no last session file.
      StereogramForm window;
      set_up_a_picture(window);
      window.close();
    }
    QVERIFY(!QFile::exists(last_session_path()));

    QByteArray drawn;
    {
      // With the restore action checked, closing writes the file. The next window reads that
      // setting at construction but computes nothing until its main screen opens, and then it
      // reproduces the same JSON.
      StereogramForm window;
      window.findChild<QAction*>(QString::fromUtf8("restore_session_action"))->setChecked(true);
      set_up_a_picture(window);
      drawn = canvas_json(window);
      window.close();
    }
    QVERIFY(QFile::exists(last_session_path()));

    StereogramForm restored;
    QVERIFY(restored.findChild<QAction*>(QString::fromUtf8("restore_session_action"))->isChecked());
    QVERIFY(!restored.state().computed());
    open_main_screen(restored);
    QVERIFY(restored.state().computed());
    QCOMPARE(canvas_json(restored), drawn);
  }

  // The command line draws from a window's session the picture the window drew.
  void render_with_the_session_matches_the_window() {
    // The command-line binary renders from the saved session, with a 60-second limit, and must
    // exit with code 0. Its output is compared, as parsed JSON, with the window's list redrawn
    // into a list taller by kCaptionBand and captioned in the current language.
    QTemporaryDir dir;
    StereogramForm window;
    set_up_a_picture(window);
    const QString session = dir.filePath("window.json");
    QVERIFY(!save_window_session(window, session));
    const QString output = dir.filePath("picture.json");
    QProcess cli;
    cli.start(KYRENITE_BINARY, {"render", "--session", session, output});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Away from the default projection, a picture file carries its conventions line.
    const QtTextMetrics metrics;
    DisplayList captioned(window.canvas_list().width(),
                          window.canvas_list().height() + kCaptionBand, metrics);
    caption_canvas(window.canvas_list(), window.state().inputs, captioned, current_language());
    QCOMPARE(QJsonDocument::fromJson(file.readAll()),
             QJsonDocument::fromJson(QByteArray::fromStdString(display_list_json(captioned))));
  }
};

QTEST_MAIN(SessionWindowTest)
#include "session_window_test.moc"
