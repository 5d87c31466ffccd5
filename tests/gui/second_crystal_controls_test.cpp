// A second crystal in the tools dock, used as a user would: crystal B and its relationship typed
// or chosen, drawn over A with its legend, its misorientation read out, refusals, sessions, and
// the angle measured between a mark of A and a mark of B.
#include "app/second_crystal_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "app/session_controls.h"
#include "app/tools_dock.h"
#include "control_clicks.h"
#include "projection/plot_coordinates.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::in_dock;

namespace {

// Posted events are sent before the queue is processed, so work queued by a toggle or a click has
// run before the test reads the dock or the canvas.
void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The main screen with (0 0 1) at the centre, and the tools dock opened from the View menu.
StereogramForm& open_window(MainWindow& main) {
  // The form is shown and its main screen opened, then h = 0 and l = 1 are typed without
  // confirming and the computation is run. Crystal A's picture therefore exists before the dock is
  // touched.
  main.show();
  StereogramForm& window = main.form();
  window.show_main_screen();
  kyrenite::testing::type_into(window, "h", "0", false);
  kyrenite::testing::type_into(window, "l", "1", false);
  click(window, "計算");
  // Triggering the view action flips the dock's visibility, so this opens the dock only because it
  // starts hidden. The settle afterwards lets the dock show before in_dock looks up its children.
  window.tools_dock().toggleViewAction()->trigger();
  settle();
  return window;
}

void type_in_dock(StereogramForm& window, const char* name, const QString& text) {
  // The box is emptied through the keyboard (focus, select all, Backspace) and then typed into key
  // by key. Return confirms the edit, so the dock reacts as it does to a user's typing.
  auto* box = in_dock<QLineEdit>(window, name);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// Picks an entry of a combo box as the mouse does: the entry shown, then activated.
void choose(StereogramForm& window, const char* name, const QString& entry) {
  auto* combo = in_dock<QComboBox>(window, name);
  // findText gives -1 when no entry matches, and the failure message then names the missing entry.
  // QVERIFY2 only returns from this helper, so the caller goes on with the test already marked
  // failed.
  const int index = combo->findText(entry);
  QVERIFY2(index >= 0, qPrintable(entry));
  // setCurrentIndex alone does not emit activated. The signal is emitted by hand so that handlers
  // listening for a user's choice run as they would after a mouse pick.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// A click on the check box's own square, which a wide box leaves at its left.
void toggle_second_crystal(StereogramForm& window) {
  auto* check = in_dock<QCheckBox>(window, "second_crystal_check");
  // The click lands 8 pixels from the left edge at half height, on the indicator square.
  QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
}

// Crystal B a bcc cell, related to A by Kurdjumov–Sachs.
void draw_ks(StereogramForm& window) {
  // setText sends no Return and does not confirm the edit. The relationship is chosen next, and
  // the crystal is switched on last, so B is drawn once its cell and relationship are both in
  // place.
  in_dock<QLineEdit>(window, "second_lattice")->setText("2.87 2.87 2.87 90 90 90");
  choose(window, "relationship_choice", "KS");
  toggle_second_crystal(window);
}

// Counts the canvas items carrying the given role in the current display list. Zero means nothing
// of that role is drawn.
int items_of(StereogramForm& window, Role role) {
  const auto& items = window.canvas_list().items();
  return static_cast<int>(std::count_if(items.begin(), items.end(),
                                        [role](const DisplayItem& i) { return i.role == role; }));
}

// True only for text items of the given role whose text, decoded from UTF-8, contains part. Marks
// and lines of the same role never match.
bool has_text(StereogramForm& window, Role role, const QString& part) {
  const auto& items = window.canvas_list().items();
  return std::any_of(items.begin(), items.end(), [&](const DisplayItem& i) {
    return i.role == role && i.kind == DisplayItem::Kind::text &&
           QString::fromStdString(i.text).contains(part);
  });
}

// Returns the text of the misorientation label in the dock, which holds the angle and the axis.
QString readout(StereogramForm& window) {
  return in_dock<QLabel>(window, "misorientation_readout")->text();
}

// Converts twips to canvas pixels with the window's current scale, rounding each coordinate to the
// nearest pixel. At 0.1 pixels per twip, (1234, 566) becomes (123, 57).
QPoint pixels(const StereogramForm& window, double x, double y) {
  const double px = window.scale().pixels_per_twip();
  return {static_cast<int>(std::lround(x * px)), static_cast<int>(std::lround(y * px))};
}

// Ctrl+click on the map point p, as measuring asks.
void ctrl_click(StereogramForm& window, const MapPoint& p) {
  // The map point goes through the display placement for the current map diameter into twips, then
  // through pixels() into the canvas widget, and is clicked there with Ctrl held.
  const Placement display = display_placement(window.state().inputs.map_diameter);
  QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::ControlModifier,
                    pixels(window, 座標変換x(display, p.x), 座標変換y(display, p.y)));
}

// Looks up A's pole table from the held state's last computation and returns the first entry whose
// three indices match exactly. It returns null when no entry matches.
const TableEntry* a_pole(const StereogramForm& window, int h, int k, int l) {
  for (const TableEntry& e : window.held_state().last->tables.poles) {
    if (e.i == h && e.j == k && e.k == l) return &e;
  }
  return nullptr;
}

// Looks up B's pole table the same way, matching on the entry's indices. With several variants
// drawn, the first match in table order is the one returned.
const SecondEntry* b_pole(const StereogramForm& window, int h, int k, int l) {
  for (const SecondEntry& e : window.held_state().last->second.poles) {
    if (e.entry.i == h && e.entry.j == k && e.entry.k == l) return &e;
  }
  return nullptr;
}

}  // namespace

class SecondCrystalControlsTest : public QObject {
  Q_OBJECT
 private slots:
  // Before anything is switched on there is no B: the check box is off, no item has the second
  // role, and there are no second inputs. KS then adds over 100 B items, a legend holding "B KS"
  // and "1/24", and the readout of 42.85° about <0.968 0.178 0.178>.
  void off_by_default_then_ks_draws_b_with_its_legend_and_misorientation() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    QVERIFY(!in_dock<QCheckBox>(window, "second_crystal_check")->isChecked());
    QCOMPARE(items_of(window, Role::second), 0);
    QVERIFY(window.state().inputs.second == nullptr);

    draw_ks(window);
    QVERIFY2(kyrenite::testing::message(window).isEmpty(),
             qPrintable(kyrenite::testing::message(window)));
    QVERIFY(items_of(window, Role::second) > 100);
    QVERIFY(has_text(window, Role::second, "B KS"));
    QVERIFY(has_text(window, Role::second, "1/24"));
    QVERIFY2(readout(window).contains(QString::fromUtf8("42.85° <0.968 0.178 0.178>")),
             qPrintable(readout(window)));

    // Off again: the picture is A's alone.
    toggle_second_crystal(window);
    QCOMPARE(items_of(window, Role::second), 0);
  }

  // Both hemispheres are drawn so that the pole count does not depend on which side a variant's
  // poles fall. Choosing all variants then multiplies one variant's count by exactly 24, and
  // picking variant 7 brings the count back to one variant's, all tagged 7.
  void all_variants_draw_every_variants_poles() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    // Both hemispheres, so that every pole of every variant is drawn once.
    QTest::mouseClick(kyrenite::testing::control<QWidget>(window, "両半球"), Qt::LeftButton);
    draw_ks(window);
    const std::size_t one = window.state().last->second.poles.size();
    QVERIFY(one > 0);
    choose(window, "variant_choice", QString::fromUtf8("すべて"));
    QCOMPARE(window.state().last->second.poles.size(), 24 * one);
    QVERIFY(has_text(window, Role::second, "24"));
    choose(window, "variant_choice", "7");
    QCOMPARE(window.state().last->second.poles.size(), one);
    QVERIFY(std::all_of(window.state().last->second.poles.begin(),
                        window.state().last->second.poles.end(),
                        [](const SecondEntry& e) { return e.variant == 7; }));
  }

  // Switching to parallel pairs keeps the KS picture and its 42.85° readout. A direction off its
  // plane is then refused with a message naming the direction and plane. The list revision, the
  // item count and the stored A direction (checked with zero tolerance) all stay as they were.
  void a_direction_off_its_plane_is_refused_and_the_picture_stays() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    draw_ks(window);
    // Parallel pairs start from those of the relationship drawn: the same picture.
    choose(window, "relationship_choice", QString::fromUtf8("平行な面と方向"));
    QCOMPARE(window.state().second.kind, RelationshipKind::parallel);
    QVERIFY(readout(window).contains(QString::fromUtf8("42.85°")));
    const std::size_t before = window.canvas_list().items().size();
    const std::uint64_t revision = window.canvas_list().revision();
    type_in_dock(window, "parallel_directions", "1 0 0 -1 -1 1");
    QCOMPARE(kyrenite::testing::message(window),
             QString::fromUtf8("結晶 A の方向 [1 0 0] が面 (1 1 1) の上にありません"));
    QCOMPARE(window.canvas_list().revision(), revision);
    QCOMPARE(window.canvas_list().items().size(), before);
    QVERIFY(window.state().second.direction_a.approx(Vec3(-1, 0, 1), 0));
    QVERIFY(readout(window).contains(QString::fromUtf8("42.85°")));
    // Mended, it is drawn: Nishiyama–Wassermann's pairs typed out give its misorientation.
    type_in_dock(window, "parallel_directions", "-1 -1 2 0 -1 1");
    QVERIFY(kyrenite::testing::message(window).isEmpty());
    QVERIFY2(readout(window).contains(QString::fromUtf8("45.99°")), qPrintable(readout(window)));
    QVERIFY(window.canvas_list().revision() != revision);
  }

  // A file without a cell fails and shows a message, and B stays off with nothing drawn. Opening
  // the ferrite file fills the lattice box from the file, names the file and draws B. Burgers is
  // then refused with a message containing "burgers", while the named relationship stays ks and B
  // stays drawn.
  void b_from_a_crystal_file() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    choose(window, "relationship_choice", "KS");
    auto* controls = window.findChild<SecondCrystalControls*>();
    QVERIFY(controls);
    const QString folder = QString(KYRENITE_CIF_DIR) + "/";
    QVERIFY(!controls->open_cif(folder + "broken_no_cell.cif"));
    QVERIFY(!kyrenite::testing::message(window).isEmpty());
    QVERIFY(!window.state().second.on);
    QVERIFY(!in_dock<QCheckBox>(window, "second_crystal_check")->isChecked());
    QCOMPARE(items_of(window, Role::second), 0);

    QVERIFY(controls->open_cif(folder + "alpha_iron.cif"));
    QCOMPARE(in_dock<QLineEdit>(window, "second_lattice")->text(),
             QString("2.8665 2.8665 2.8665 90 90 90"));
    QCOMPARE(in_dock<QLabel>(window, "second_file")->text(), QString("alpha_iron.cif"));
    QVERIFY(QString::fromStdString(window.state().second.cif_file).endsWith("alpha_iron.cif"));
    QVERIFY(items_of(window, Role::second) > 100);
    QVERIFY(readout(window).contains(QString::fromUtf8("42.85°")));
    // Burgers asks for a hexagonal B: refused, and the ferrite stays drawn.
    choose(window, "relationship_choice", "Burgers");
    QVERIFY2(kyrenite::testing::message(window).contains("burgers"),
             qPrintable(kyrenite::testing::message(window)));
    QCOMPARE(window.state().second.named, std::string("ks"));
    QVERIFY(items_of(window, Role::second) > 100);
  }

  // A twin on (1 1 1) reads 60.00°. The lattice box still holds B's own cell, so switching back to
  // KS draws B with it again and reads 42.85°.
  void a_twin_is_a_turned_about_its_plane() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    draw_ks(window);
    choose(window, "relationship_choice", QString::fromUtf8("双晶（B は A）"));
    type_in_dock(window, "twin_plane", "1 1 1");
    QVERIFY(kyrenite::testing::message(window).isEmpty());
    QCOMPARE(window.state().second.kind, RelationshipKind::twin);
    QVERIFY2(readout(window).contains(QString::fromUtf8("60.00°")), qPrintable(readout(window)));
    // B's own cell is kept for when it is not a twin again.
    QCOMPARE(in_dock<QLineEdit>(window, "second_lattice")->text(),
             QString("2.87 2.87 2.87 90 90 90"));
    choose(window, "relationship_choice", "KS");
    QVERIFY(readout(window).contains(QString::fromUtf8("42.85°")));
  }

  // Saving happens in an inner scope, so the first window is destroyed before a new one opens the
  // file. Save and open report success by returning nothing, hence the negated checks. NW's
  // variant box holds 12 entries and one for all, which makes 13.
  void a_session_brings_the_panel_back() {
    QTemporaryDir folder;
    const QString path = folder.filePath("two.json");
    {
      MainWindow main;
      StereogramForm& window = open_window(main);
      draw_ks(window);
      choose(window, "relationship_choice", "NW");
      choose(window, "variant_choice", "5");
      QVERIFY(!save_window_session(window, path));
    }
    MainWindow main;
    StereogramForm& window = open_window(main);
    QVERIFY(!open_window_session(window, path));
    QVERIFY(in_dock<QCheckBox>(window, "second_crystal_check")->isChecked());
    QCOMPARE(in_dock<QComboBox>(window, "relationship_choice")->currentText(), QString("NW"));
    QCOMPARE(in_dock<QComboBox>(window, "variant_choice")->currentText(), QString("5"));
    QCOMPARE(in_dock<QComboBox>(window, "variant_choice")->count(), 13);  // 12 and all
    QCOMPARE(in_dock<QLineEdit>(window, "second_lattice")->text(),
             QString("2.87 2.87 2.87 90 90 90"));
    QVERIFY(has_text(window, Role::second, "5/12"));
    QVERIFY(readout(window).contains(QString::fromUtf8("45.99°")));
  }

  // Both clicks hit A's (1 1 1) spot. The first selects A's mark (variant 0) and the second
  // selects B's parallel mark, variant 1 with indices (0 1 1). The result is two selection rings,
  // no great circle, and a readout of 0.00°.
  void a_pole_of_a_measured_against_its_parallel_pole_of_b() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    draw_ks(window);
    const TableEntry* a111 = a_pole(window, 1, 1, 1);
    QVERIFY(a111);
    // The first click takes A's mark, the second the mark of B on the same spot.
    const MapPoint spot = a111->p;
    ctrl_click(window, spot);
    ctrl_click(window, spot);
    const MarkSelection& measured = window.state().measured;
    QCOMPARE(measured.marks().size(), std::size_t{2});
    QCOMPARE(measured.variant(0), 0);
    QCOMPARE(measured.variant(1), 1);
    QCOMPARE(measured.marks()[1].index, (Indices{0, 1, 1}));
    // Two rings on one spot, and no great circle through parallel vectors.
    QCOMPARE(items_of(window, Role::selection), 2);
    const QString text = kyrenite::testing::control<QLabel>(window, "MeasureReadout")->text();
    QVERIFY2(
        text.contains(QString::fromUtf8("A (1 1 1) と B (0 1 1)（バリアント 1） のなす角 0.00°")),
        qPrintable(text));
  }

  // The expected angle is read from the stored vectors before the first click redraws the tables.
  // The dot product is clamped to [-1, 1] so that rounding just past 1 cannot make acos return
  // NaN. Requiring more than 1° keeps the check from passing on two marks that coincide.
  void a_pole_of_a_measured_against_another_of_b() {
    MainWindow main;
    StereogramForm& window = open_window(main);
    draw_ks(window);
    const TableEntry* a = a_pole(window, 0, 0, 1);
    const SecondEntry* b = b_pole(window, 0, 0, 1);
    QVERIFY(a && b);
    // The angle of the two vectors the tables hold for the marks, before a click redraws them.
    const double expected =
        std::acos(std::clamp(b->entry.v.normalized().dot(a->v.normalized()), -1.0, 1.0)) * 180 /
        std::numbers::pi;
    const MapPoint at_a = a->p, at_b = b->entry.p;
    ctrl_click(window, at_a);
    ctrl_click(window, at_b);
    QVERIFY(window.state().measured.has_second());
    QVERIFY(expected > 1);
    const QString text = kyrenite::testing::control<QLabel>(window, "MeasureReadout")->text();
    QVERIFY2(text.contains(QString::number(expected, 'f', 2) + QString::fromUtf8("°")),
             qPrintable(text + " / " + QString::number(expected, 'f', 2)));
  }
};

QTEST_MAIN(SecondCrystalControlsTest)
#include "second_crystal_controls_test.moc"
