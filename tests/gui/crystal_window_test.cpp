// Crystals in the window: opening a CIF (button, dialog, drop, command line), refusing a bad one
// without changing anything, the space-group box and the allowed-reflections check box.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gemmi/symmetry.hpp>

#include "app/window_main.h"
#include "cli/command_line.h"
#include "control_clicks.h"
#include "model/constants.h"
#include "render/picture_writers.h"
#include "render/qt_text_metrics.h"
#include "scene/pipeline.h"
#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// The directory comes from the KYRENITE_CIF_DIR macro and the name is joined with a slash, so
// cif("nacl.cif") gives that directory plus "/nacl.cif". It is also used for names that do not
// exist, as in the "missing" row.
QString cif(const char* name) { return QString(KYRENITE_CIF_DIR) + "/" + name; }

QLabel* crystal_label(const StereogramForm& window) {
  return kyrenite::testing::control<QLabel>(window, "結晶");
}

// The "消滅則" check box: when it is checked, inputs.allowed_only is set and only allowed reflections
// are drawn.
QCheckBox* allowed_box(const StereogramForm& window) {
  return kyrenite::testing::control<QCheckBox>(window, "消滅則");
}

// What a user sees and what the window computes with; equal before and after a refused file.
struct Snapshot {
  // Texts of the seven boxes, in the order a, b, c, alpha, beta, gamma, 空間群.
  QStringList boxes;
  QString label;
  // The cell as the window computes with it; expect_same compares only a, c and gamma.
  Cell cell;
  // Compared as a pointer, so "same" means the very same gemmi table entry, or null in both
  // snapshots.
  const gemmi::SpaceGroup* group;
  // The whole canvas as display-list JSON, so any change in what is drawn makes the strings
  // differ.
  std::string picture;

  static Snapshot of(StereogramForm& window) {
    Snapshot s;
    for (const char* name : {"a", "b", "c", "alpha", "beta", "gamma", "空間群"}) {
      s.boxes << box(window, name)->text();
    }
    s.label = crystal_label(window)->text();
    s.cell = window.state().inputs.cell;
    s.group = window.state().inputs.space_group;
    s.picture = display_list_json(window.canvas_list());
    return s;
  }
};

// QCOMPARE inside this void helper returns only from the helper on failure. QtTest still records
// the failure against the calling test.
void expect_same(const Snapshot& before, const Snapshot& after) {
  QCOMPARE(after.boxes, before.boxes);
  QCOMPARE(after.label, before.label);
  QCOMPARE(after.cell.a, before.cell.a);
  QCOMPARE(after.cell.c, before.cell.c);
  QCOMPARE(after.cell.gamma, before.cell.gamma);
  QCOMPARE(after.group, before.group);
  QVERIFY(after.picture == before.picture);
}

// Matches the exact triple only, so asking for (1 0 0) does not find (2 0 0) even though they
// point the same way.
bool has_pole(const Projection& drawn, int h, int k, int l) {
  for (const TableEntry& e : drawn.tables.poles) {
    if (e.i == h && e.j == k && e.k == l) return true;
  }
  return false;
}

// Returns 0 when no space group is held. The space-group rows use 0 as "none".
int group_number(StereogramForm& window) {
  const auto* group = window.held_state().inputs.space_group;
  return group ? group->number : 0;
}

// Drags `urls` over `target`, as a file manager does (with the names as text too); returns
// whether it would take them, and drops them if so.
bool drag_and_drop(QWidget& target, const QList<QUrl>& urls) {
  // The file name is also set as text. A target that takes dropped text, such as a line edit,
  // therefore sees both forms, and the drop on box "c" checks that the URL wins.
  QMimeData data;
  data.setUrls(urls);
  data.setText(urls.front().toLocalFile());
  const QPoint at = target.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  // A refused enter means no drop event is sent. Nothing can open, and the caller gets false.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  return true;
}

// The canvas the command line draws for `args` (after "render x.json").
std::string command_line_canvas(const std::vector<std::string>& args) {
  CLI::App app;
  CommandLine request;
  define_command_line(app, request);
  // CLI11's vector overload of parse takes the arguments in reverse order. With args {"--cif", p,
  // "--allowed"} this gives {"--allowed", p, "--cif", "x.json", "render"}, which is the command
  // line "render x.json --cif p --allowed".
  std::vector<std::string> reversed = {"x.json", "render"};
  reversed.insert(reversed.begin(), args.rbegin(), args.rend());
  app.parse(reversed);
  ProjectionSettings settings;
  // A rejected argument set returns its message instead of JSON, so the comparison with the
  // window's canvas fails and shows the message.
  if (auto problem = apply_projection_args(request.projection, settings)) return *problem;
  const QtTextMetrics metrics;
  DisplayList canvas(kCanvasWidth, kCanvasHeight, metrics);
  // Draws with the printer's limit_r, on a canvas of kCanvasWidth by kCanvasHeight measured with
  // Qt text metrics.
  calc_and_draw(settings.inputs, settings.net, settings.printer.limit_r, canvas);
  return display_list_json(canvas);
}

}  // namespace

class CrystalWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Data rows for the opening test. The magnesium row has gamma 120 and expects the "hhex" box to
  // be visible; the cubic rock-salt row expects it hidden.
  void opening_fills_the_boxes_names_the_crystal_and_draws_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("boxes");  // a b c α β γ and the space group
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hexagonal");
    QTest::newRow("rock salt") << "nacl.cif" << QStringList{"5.6402", "5.6402", "5.6402",  "90",
                                                            "90",     "90",     "F m -3 m"}
                               << "rock salt　Cl Na　F m -3 m (225)" << 225 << false;
    QTest::newRow("magnesium") << "magnesium.cif"
                               << QStringList{"3.2094", "3.2094", "5.2108",    "90",
                                              "90",     "120",    "P 63/m m c"}
                               << "magnesium　Mg　P 63/m m c (194)" << 194 << true;
  }

  void opening_fills_the_boxes_names_the_crystal_and_draws() {
    QFETCH(QString, file);
    QFETCH(QStringList, boxes);
    QFETCH(QString, label);
    QFETCH(int, number);
    QFETCH(bool, hexagonal);
    StereogramForm window;
    open_main_screen(window);
    // cif() takes a const char*, so the QString row value is converted through UTF-8.
    QVERIFY(window.open_crystal(cif(file.toUtf8().constData())));
    QStringList shown;
    for (const char* name : {"a", "b", "c", "alpha", "beta", "gamma", "空間群"}) {
      shown << box(window, name)->text();
    }
    QCOMPARE(shown, boxes);
    QCOMPARE(crystal_label(window)->text(), label);
    QCOMPARE(group_number(window), number);
    // Parsing the box texts back and comparing them with the held cell shows that the boxes show
    // exactly the numbers computed with.
    const Cell& cell = window.state().inputs.cell;
    QCOMPARE(cell.a, boxes[0].toDouble());
    QCOMPARE(cell.c, boxes[2].toDouble());
    QCOMPARE(cell.gamma, boxes[5].toDouble());
    QCOMPARE(box(window, "hhex")->isVisible(), hexagonal);
    // Opening a crystal computes and draws at once, without 計算, and leaves the message line empty.
    QVERIFY(window.state().computed());
    QVERIFY(!window.canvas_list().items().empty());
    QCOMPARE(message(window), QString());
  }

  void a_bad_file_changes_nothing_and_says_what_is_wrong_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    // Each row names a path and a part of the expected message. The folder row passes the CIF
    // directory itself, which exists but is not a regular file.
    QTest::newRow("missing") << cif("no_such_crystal.cif") << "見つかりません";
    QTest::newRow("no complete cell") << cif("broken_no_cell.cif") << "_cell_length_c";
    QTest::newRow("unknown space group") << cif("broken_space_group.cif") << "Q 7/x";
    QTest::newRow("not a CIF") << cif("broken_not_cif.cif") << "CIF として読めません";
    QTest::newRow("a folder") << QString(KYRENITE_CIF_DIR) << "通常のファイルではありません";
  }

  void a_bad_file_changes_nothing_and_says_what_is_wrong() {
    QFETCH(QString, file);
    QFETCH(QString, fault);
    StereogramForm window;
    open_main_screen(window);
    // A good crystal with the check box on gives a non-default starting state. A refused open must
    // leave that state and its picture as they were.
    QVERIFY(window.open_crystal(cif("nacl.cif")));
    allowed_box(window)->setChecked(true);
    const Snapshot before = Snapshot::of(window);
    QVERIFY(!window.open_crystal(file));
    expect_same(before, Snapshot::of(window));
    // The message must name both the file and what was wrong with it.
    QVERIFY2(message(window).contains(file), qPrintable(message(window)));
    QVERIFY2(message(window).contains(fault), qPrintable(message(window)));
  }

  void the_space_group_box_takes_symbols_numbers_and_blank_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("number");  // 0: none
    // The accepted forms are a symbol without spaces, a symbol with a subscript written "6_3"
    // (shown as "63"), a plain number, and blank, which clears the group.
    QTest::newRow("symbol") << "Fm-3m"
                            << "F m -3 m" << 225;
    QTest::newRow("subscripts") << "P6_3/mmc"
                                << "P 63/m m c" << 194;
    QTest::newRow("number") << "229"
                            << "I m -3 m" << 229;
    QTest::newRow("blank") << ""
                           << "" << 0;
  }

  void the_space_group_box_takes_symbols_numbers_and_blank() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, number);
    StereogramForm window;
    open_main_screen(window);
    // Set Fd-3m (227) first, so each row changes an existing group. The blank row then shows
    // clearing, not an empty start.
    type_into(window, "空間群", "Fd-3m", true);
    QCOMPARE(group_number(window), 227);
    type_into(window, "空間群", typed, true);
    QCOMPARE(group_number(window), number);
    QCOMPARE(box(window, "空間群")->text(), shown);
    // With a group the label reads "symbol (number)", for example "F m -3 m (225)"; with none it
    // is empty.
    QCOMPARE(crystal_label(window)->text(),
             number ? shown + " (" + QString::number(number) + ")" : QString());
    QVERIFY(!window.state().computed());  // it takes effect at the next recompute
  }

  void an_unknown_space_group_is_refused_and_the_previous_one_stays() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.open_crystal(cif("nacl.cif")));
    // "Xyz" is no symbol and 231 is past the 230 space groups. Each must be named in the message
    // while 225 and its box and label stay.
    for (const QString& typed : {QString("Xyz"), QString("231")}) {
      type_into(window, "空間群", typed, true);
      QVERIFY2(message(window).contains(typed), qPrintable(message(window)));
      QCOMPARE(group_number(window), 225);
      QCOMPARE(box(window, "空間群")->text(), QString("F m -3 m"));
      QCOMPARE(crystal_label(window)->text(), QString("rock salt　Cl Na　F m -3 m (225)"));
    }
  }

  // Typed without Enter, the symbol is read when focus leaves the box, or before 計算 reads the
  // inputs.
  void a_space_group_typed_without_enter_is_used_by_the_next_action() {
    StereogramForm window;
    open_main_screen(window);
    // The window must be active for moving focus to deliver the focus-out that reads the box.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The false argument types without Enter, so the group is not yet read and stays 0.
    type_into(window, "空間群", "Fm-3m", false);
    QCOMPARE(group_number(window), 0);
    allowed_box(window)->setChecked(true);
    // 計算 reads the typed symbol before computing. With allowed reflections on for Fm-3m, (2 0 0)
    // is drawn in place of (1 0 0).
    click(window, "計算");
    QCOMPARE(group_number(window), 225);
    QVERIFY(has_pole(*window.state().last, 2, 0, 0));
    QVERIFY(!has_pole(*window.state().last, 1, 0, 0));

    type_into(window, "空間群", "221", false);
    // Moving focus to box "a" is enough to read "221" into the held group.
    box(window, "a")->setFocus();
    QCOMPARE(group_number(window), 221);
  }

  // Face-centred cubic: (1 0 0) is absent, its direction drawn as (2 0 0); (1 1 1) stays.
  void the_allowed_box_draws_the_lowest_allowed_reflections() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(!allowed_box(window)->isChecked());
    allowed_box(window)->setChecked(true);  // before any picture: nothing is drawn yet
    // With no picture yet, toggling the box does not compute anything.
    QVERIFY(!window.state().computed());
    allowed_box(window)->setChecked(false);
    QVERIFY(window.open_crystal(cif("nacl.cif")));
    const Projection& all = *window.state().last;
    // With all reflections, (1 0 0) stands for its direction and (2 0 0) is not drawn separately.
    QVERIFY(has_pole(all, 1, 0, 0));
    QVERIFY(!has_pole(all, 2, 0, 0));

    // With a picture present, checking the box recomputes at once. For face-centred cubic, h, k
    // and l must be all even or all odd, so (1 1 0) is absent and (2 2 0) is drawn.
    allowed_box(window)->setChecked(true);
    QVERIFY(window.state().inputs.allowed_only);
    const Projection& allowed = *window.state().last;
    QVERIFY(!has_pole(allowed, 1, 0, 0));
    QVERIFY(has_pole(allowed, 2, 0, 0));
    QVERIFY(has_pole(allowed, 1, 1, 1));
    QVERIFY(!has_pole(allowed, 1, 1, 0));
    QVERIFY(has_pole(allowed, 2, 2, 0));

    allowed_box(window)->setChecked(false);
    QVERIFY(has_pole(*window.state().last, 1, 0, 0));
  }

  void window_and_command_line_draw_the_same_canvas_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("silicon, allowed") << "silicon.cif" << true;
    QTest::newRow("magnesium, allowed") << "magnesium.cif" << true;
    QTest::newRow("rock salt, all") << "nacl.cif" << false;
  }

  void window_and_command_line_draw_the_same_canvas() {
    QFETCH(QString, file);
    QFETCH(bool, allowed);
    StereogramForm window;
    open_main_screen(window);
    // The box is set before opening, so the opening itself draws with or without allowed
    // reflections, as --allowed does on the command line.
    allowed_box(window)->setChecked(allowed);
    QVERIFY(window.open_crystal(cif(file.toUtf8().constData())));
    std::vector<std::string> args = {"--cif", cif(file.toUtf8().constData()).toStdString()};
    if (allowed) args.push_back("--allowed");
    // The whole display lists are compared as JSON strings, which requires identical items in
    // identical order.
    QVERIFY(display_list_json(window.canvas_list()) == command_line_canvas(args));
  }

  void dropping_a_cif_file_opens_it() {
    StereogramForm window;
    open_main_screen(window);
    const QUrl text_file = QUrl::fromLocalFile(QString(KYRENITE_CIF_DIR) + "/notes.txt");
    const QUrl remote = QUrl("https://example.org/silicon.cif");
    const QUrl silicon = QUrl::fromLocalFile(cif("silicon.cif"));
    // A drop is refused for a non-CIF file, for a remote URL, and for more than one file, even
    // when both are the same CIF.
    QVERIFY(!drag_and_drop(window, {text_file}));
    QVERIFY(!drag_and_drop(window, {remote}));
    QVERIFY(!drag_and_drop(window, {silicon, silicon}));
    // None of the refused drops computed anything.
    QVERIFY(!window.state().computed());
    QVERIFY(drag_and_drop(window, {silicon}));
    QCOMPARE(group_number(window), 227);
    QVERIFY(window.state().computed());

    QTemporaryDir dir;
    // An upper-case name and extension ("IRON.CIF") is still taken as a CIF.
    const QString upper = dir.filePath("IRON.CIF");
    QVERIFY(QFile::copy(cif("alpha_iron.cif"), upper));
    QVERIFY(drag_and_drop(window, {QUrl::fromLocalFile(upper)}));
    QCOMPARE(group_number(window), 229);

    // On a text box, which takes dropped text, a CIF still opens and is not typed in.
    QVERIFY(drag_and_drop(*box(window, "c"), {QUrl::fromLocalFile(cif("magnesium.cif"))}));
    QCOMPARE(group_number(window), 194);
    // Box "c" shows magnesium's c length, not the dropped path as typed text.
    QCOMPARE(box(window, "c")->text(), QString("5.2108"));
  }

  // The button and Ctrl+O share one action, which asks for a CIF file with a dialog.
  void the_open_button_asks_for_a_cif_file() {
    StereogramForm window;
    open_main_screen(window);
    QAction* action = window.open_crystal_action();
    // The action belongs to the window, so Ctrl+O works anywhere in it.
    QVERIFY(window.actions().contains(action));
    QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Open));
    QStringList filters;
    // A zero timer fires inside the dialog's own event loop while the click is blocked in it. If
    // the active modal widget is not a QFileDialog, nothing is chosen and the empty filters fail
    // the check below.
    QTimer::singleShot(0, [&filters] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      filters = dialog->nameFilters();
      dialog->selectFile(cif("alpha_iron.cif"));
      // QFileDialog's accept() is protected; calling it through QDialog, where it is public, still
      // runs the file dialog's override.
      static_cast<QDialog*>(dialog)->accept();
    });
    click(window, "開く");
    QVERIFY(!filters.isEmpty());
    // The first name filter offered must match .cif files.
    QVERIFY2(filters.front().contains("*.cif"), qPrintable(filters.front()));
    QCOMPARE(group_number(window), 229);
    QCOMPARE(box(window, "a")->text(), QString("2.8665"));
  }

  void one_cif_argument_opens_the_window_with_it() {
    const struct {
      std::vector<const char*> args;
      bool window;
    } cases[] = {
        {{"kyrenite", "silicon.cif"}, true},
        {{"kyrenite", "/data/SILICON.Cif"}, true},
        {{"kyrenite", ".cif"}, false},
        {{"kyrenite", "--cif"}, false},
        {{"kyrenite", "render", "x.cif"}, false},
        {{"kyrenite", "table"}, false},
        {{"kyrenite", "silicon.cif.svg"}, false},
    };
    // The answer is true only for a single argument with a name before a case-insensitive ".cif"
    // ending. A bare ".cif", an option, a subcommand and a ".cif.svg" name all give false.
    for (const auto& c : cases) {
      auto args = c.args;
      // The const_cast only fits the argc/argv signature.
      QCOMPARE(names_crystal_file(static_cast<int>(args.size()), const_cast<char**>(args.data())),
               c.window);
    }
  }

  void a_crystal_named_at_start_is_open_on_the_main_screen() {
    StereogramForm window;
    // Named before the window is shown, the crystal is held until the main screen appears.
    window.open_crystal_on_main_screen(cif("silicon.cif"));
    window.show();
    QVERIFY(!window.state().computed());  // not during the opening picture
    window.show_main_screen();
    QVERIFY(window.state().computed());
    QCOMPARE(group_number(window), 227);
    // The "ウルフネット" control being visible shows that the main screen is up.
    QVERIFY(kyrenite::testing::control<QWidget>(window, "ウルフネット")->isVisible());

    StereogramForm refused;
    // A refused start file leaves the default cell (box a stays "1") and puts the file's name in
    // the message.
    refused.open_crystal_on_main_screen(cif("broken_no_cell.cif"));
    open_main_screen(refused);
    QVERIFY(!refused.state().computed());
    QCOMPARE(box(refused, "a")->text(), QString("1"));
    QVERIFY(message(refused).contains("broken_no_cell.cif"));
  }
};

QTEST_MAIN(CrystalWindowTest)
#include "crystal_window_test.moc"
