// Entries the window cannot take as they stand are refused where the user sees it: a four-index
// direction that breaks i = -(h+k) on its Enter and on 計算, and a cell typed over a loaded crystal
// that no longer describes it, which lets the crystal's name and space group go.
#include <QLabel>
#include <QProcess>
#include <QRadioButton>

#include "app/window_language.h"
#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Builds the path of a test CIF file by joining its name to KYRENITE_CIF_DIR with one slash.
QString cif(const char* name) { return QString(KYRENITE_CIF_DIR) + "/" + name; }

// Sets a hexagonal cell with a = b = 3.21, c = 5.21 and γ = 120, which makes the four-index boxes
// apply. Each box gets the final flag set, the same flag the four-index test gives only its last
// box, lhex, just before it checks for the refusal.
void enter_hexagonal_cell(StereogramForm& window) {
  type_into(window, "a", "3.21", true);
  type_into(window, "b", "3.21", true);
  type_into(window, "c", "5.21", true);
  type_into(window, "gamma", "120", true);
}

// Looks up a QLabel by object name and returns its text.
QString caption(const StereogramForm& window, const char* name) {
  return control<QLabel>(window, name)->text();
}

// The label named 結晶 describes the loaded crystal. For silicon it contains "F d -3 m", so an empty
// label means the crystal was let go.
QString crystal_label(const StereogramForm& window) { return caption(window, "結晶"); }

}  // namespace

class EntryRefusalsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Some tests switch to English to compare messages. Restoring Japanese here lets the next test
  // start from the Japanese texts its checks expect, such as 外しました.
  void cleanup() { set_language(Language::ja); }

  // The plane row stays in the default projection, where the third box is i. The direction row is
  // read as [u v t w]. With the indices 1 1 1 0 the third must be -(1+1) = -2, so typing 1 is
  // refused in both rows.
  void an_inconsistent_four_index_entry_is_refused_on_enter_and_on_draw_data() {
    QTest::addColumn<bool>("plane");
    QTest::addColumn<QString>("english");
    QTest::newRow("plane") << true << "(1 1 1 0) is not a four-index plane: i must be -(h+k) = -2";
    QTest::newRow("direction") << false
                               << "[1 1 1 0] is not a four-index direction: t must be -(u+v) = -2";
  }
  void an_inconsistent_four_index_entry_is_refused_on_enter_and_on_draw() {
    QFETCH(bool, plane);
    QFETCH(QString, english);
    StereogramForm window;
    open_main_screen(window);
    enter_hexagonal_cell(window);
    // Only the direction row switches to 軸方位投影, and it does so before the first draw, so the boxes
    // are read as a direction from then on.
    if (!plane) QTest::mouseClick(control<QRadioButton>(window, "軸方位投影"), Qt::LeftButton);
    // This first draw sets the baseline. Its drawn direction and canvas revision are kept to prove
    // that the refused entry changes neither.
    click(window, "計算");
    const Vec3 drawn = window.held_state().drawn.direction;
    const auto revision = window.canvas_list().revision();
    // The boxes take h = 1, k = 1, third = 1 and l = 0, and only lhex carries the flag, so the
    // check runs once, on the last entry.
    for (const auto& [name, text] :
         {std::pair{"hhex", "1"}, {"khex", "1"}, {"jhex", "1"}, {"lhex", "0"}}) {
      type_into(window, name, text, name == std::string("lhex"));
    }
    // The Japanese text is matched only on its formula, so the one check covers both rows.
    QVERIFY2(message(window).contains("(h+k)") || message(window).contains("(u+v)"),
             qPrintable(message(window)));
    click(window, "計算");
    QVERIFY2(!message(window).isEmpty(), "the refusal stays on 計算");
    // An unchanged revision shows that no picture was put on the canvas.
    QCOMPARE(window.canvas_list().revision(), revision);  // nothing drawn over it
    QCOMPARE(window.held_state().drawn.direction.x, drawn.x);
    // Changing the language posts events. sendPostedEvents delivers them, so the shown refusal is
    // retranslated before it is compared.
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(message(window), english);
    // Put right, the entry draws.
    type_into(window, "jhex", "-2", true);
    QVERIFY(message(window).isEmpty());
    click(window, "計算");
    QVERIFY(window.canvas_list().revision() != revision);
  }

  // The command line gets the same cell, the refused plane 1 1 1 0 and a second plane 0 0 0 1.
  // Exit code 2 and the same sentence after "kyrenite: --planes: " show that both front ends give
  // the same refusal.
  void the_command_line_gives_the_same_refusal() {
    QProcess cli;
    cli.start(KYRENITE_BINARY, {"angle", "--lattice", "3.21", "3.21", "5.21", "90", "90", "120",
                                "--planes", "1", "1", "1", "0", "0", "0", "0", "1"});
    // This waits up to 30 seconds, so a process that hangs or never starts fails here.
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()).trimmed(),
             QString("kyrenite: --planes: (1 1 1 0) is not a four-index plane: i must be "
                     "-(h+k) = -2"));
  }

  // The index captions follow the radio buttons. Planes show i, and directions show t with u in
  // the first box. Switching back to 面方位投影 restores i.
  void the_third_index_is_named_i_for_planes_and_t_for_directions() {
    StereogramForm window;
    open_main_screen(window);
    enter_hexagonal_cell(window);
    QCOMPARE(caption(window, "投影方位jhex"), QString("i"));
    QTest::mouseClick(control<QRadioButton>(window, "軸方位投影"), Qt::LeftButton);
    QCOMPARE(caption(window, "投影方位jhex"), QString("t"));
    QCOMPARE(caption(window, "投影方位hhex"), QString("u"));
    QTest::mouseClick(control<QRadioButton>(window, "面方位投影"), Qt::LeftButton);
    QCOMPARE(caption(window, "投影方位jhex"), QString("i"));
  }

  void a_cell_typed_over_a_crystal_lets_its_name_and_space_group_go() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.open_crystal(cif("silicon.cif")));
    QVERIFY(crystal_label(window).contains("F d -3 m"));
    // The same shape in another unit is still silicon, whatever it passed through on the way.
    for (const char* name : {"a", "b", "c"}) type_into(window, name, "0.5431", true);
    click(window, "計算");
    QVERIFY(crystal_label(window).contains("F d -3 m"));
    QVERIFY(message(window).isEmpty());
    QVERIFY(window.held_state().inputs.space_group != nullptr);
    // A hexagonal cell is not, whether confirmed with Enter or with 計算.
    type_into(window, "c", "0.8", false);
    type_into(window, "gamma", "120", false);
    click(window, "計算");
    QVERIFY(crystal_label(window).isEmpty());
    QVERIFY(box(window, "空間群")->text().isEmpty());
    QVERIFY(window.held_state().inputs.space_group == nullptr);
    QVERIFY(!window.held_state().crystal.has_value());
    // The drop is reported, and the report is retranslated when the language changes.
    QVERIFY2(message(window).contains("外しました"), qPrintable(message(window)));
    set_language(Language::en);
    QCoreApplication::sendPostedEvents();
    QVERIFY2(message(window).contains("space group were dropped"), qPrintable(message(window)));
  }

  // A second open_crystal replaces silicon with magnesium. The new crystal and space group are
  // held, and no drop message (外しました) appears, since nothing typed stopped describing a crystal.
  void a_new_crystal_replaces_the_old_without_a_word() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.open_crystal(cif("silicon.cif")));
    QVERIFY(window.open_crystal(cif("magnesium.cif")));
    QVERIFY(window.held_state().crystal.has_value());
    QVERIFY(window.held_state().inputs.space_group != nullptr);
    QVERIFY2(!message(window).contains("外しました"), qPrintable(message(window)));
  }
};

QTEST_MAIN(EntryRefusalsTest)
#include "entry_refusals_test.moc"
