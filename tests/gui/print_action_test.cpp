// Printing the page to a PDF file without the dialog, reading it back, and saving the canvas.
#include "app/print_action.h"

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "app/export_action.h"
#include "app/window_language.h"
#include "control_clicks.h"
#include "render/fonts.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

std::optional<QString> print_to_pdf(StereogramForm& window, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(600);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(path);
  return print_page_on(window.state(), printer);
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString line_with(const QString& text, const QString& word) {
  for (const QString& line : text.split('\n')) {
    if (line.contains(word)) return line;
  }
  return {};
}

// The page as an image at 300 dpi: the hair lines of the 600 dpi page keep about one pixel.
constexpr double kImageDpi = 300;
QImage page_image(const QString& pdf, const QString& dir) {
  run("pdftoppm", {"-r", QString::number(kImageDpi), "-png", "-singlefile", pdf, dir + "/page"});
  return QImage(dir + "/page.png");
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 200; }

// Whether a dark pixel lies within `slack` pixels of the point (x, y), given in twips, along the
// row or the column.
bool dark_near(const QImage& image, double x, double y, int slack) {
  const double px = kImageDpi / 1440;
  const int cx = static_cast<int>(std::lround(x * px)), cy = static_cast<int>(std::lround(y * px));
  for (int d = -slack; d <= slack; ++d) {
    if (dark(image, cx + d, cy) || dark(image, cx, cy + d)) return true;
  }
  return false;
}

// The words of a PDF page with their boxes, in points from the paper's corner.
struct Word {
  QString text;
  double left, top, right, bottom;
};

std::vector<Word> words_of(const QString& pdf) {
  QXmlStreamReader xml(run("pdftotext", {"-bbox", pdf, "-"}));
  std::vector<Word> words;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
      continue;
    const auto a = xml.attributes();
    const Word word{{},
                    a.value("xMin").toDouble(),
                    a.value("yMin").toDouble(),
                    a.value("xMax").toDouble(),
                    a.value("yMax").toDouble()};
    words.push_back(word);
    words.back().text = xml.readElementText();
  }
  return words;
}

}  // namespace

class PrintActionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { install_font_substitutions(); }

  void header_shows_the_lattice_line_and_a_tilted_direction() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    click(window, "左回転");
    const std::size_t on_canvas = window.canvas_list().items().size();
    const QString pdf = dir.filePath("page.pdf");
    QVERIFY(!print_to_pdf(window, pdf));
    // The page is drawn on its own surface; the canvas keeps its picture.
    QCOMPARE(window.canvas_list().items().size(), on_canvas);

    // In drawing order the header comes first, one line a statement.
    const QString text = run("pdftotext", {"-raw", pdf, "-"});
    QVERIFY(text.contains("Kyrenite Ver. 1.0"));
    const QString lattice = line_with(text, "格子定数");
    QCOMPARE(lattice.trimmed(), QString("格子定数 a: 1 b: 1 c 1"));
    const QString direction = line_with(text, "投影方位");
    QCOMPARE(direction.trimmed(), QString("投影方位 1 0 .09 面方位投影 面方位表示"));
  }

  // The crystal's line follows the six header lines, which stay as they were.
  void a_crystal_adds_its_line_under_the_header() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.open_crystal(QString(KYRENITE_CIF_DIR) + "/nacl.cif"));
    const QString pdf = dir.filePath("page.pdf");
    QVERIFY(!print_to_pdf(window, pdf));
    const QStringList lines = run("pdftotext", {"-raw", pdf, "-"}).split('\n');
    const auto at = [&lines](const QString& start) {
      for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(start)) return i;
      }
      return -1;
    };
    const int lattice = at("格子定数");
    QVERIFY(lattice >= 0);
    QCOMPARE(lines[lattice].trimmed(), QString("格子定数 a: 5.6402 b: 5.6402 c 5.6402"));
    QCOMPARE(at("軸間角"), lattice + 1);
    QCOMPARE(at("投影方位"), lattice + 2);
    QCOMPARE(at("結晶:"), lattice + 3);
    QCOMPARE(lines[lattice + 3].trimmed(),
             QString::fromUtf8("結晶: rock salt (Cl Na)、空間群 F m -3 m (225)"));
  }

  void page_before_a_computation_has_the_circle_where_the_settings_put_it() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "Map径", "15", true);
    click(window, "印刷設定");
    kyrenite::testing::control<Stepper>(window, "pr_cnt_xHScroll1")->set_position(6000);
    kyrenite::testing::control<Stepper>(window, "pr_cnt_yVScroll12")->set_position(8000);
    const QString pdf = dir.filePath("page.pdf");
    QVERIFY(!print_to_pdf(window, pdf));
    QVERIFY(run("pdftotext", {"-layout", pdf, "-"}).contains("Kyrenite"));

    const QImage page = page_image(pdf, dir.path());
    QVERIFY(!page.isNull());
    // The primitive circle: centre (6000, 8000) from the printable area's corner, which a PDF
    // puts 14 points (280 twips) in from the paper's; radius 281 x 15 twips.
    const double cx = 280 + 6000, cy = 280 + 8000, r = 281 * 15;
    QVERIFY(dark_near(page, cx - r, cy, 3));
    QVERIFY(dark_near(page, cx + r, cy, 3));
    QVERIFY(dark_near(page, cx, cy - r, 3));
    QVERIFY(dark_near(page, cx, cy + r, 3));
    QVERIFY(dark_near(page, cx + r * std::sqrt(0.5), cy + r * std::sqrt(0.5), 3));
    // and nothing just inside or outside it
    for (double d : {-100.0, 100.0}) {
      QVERIFY(!dark_near(page, cx - r + d, cy, 3));
      QVERIFY(!dark_near(page, cx + r + d, cy, 3));
      QVERIFY(!dark_near(page, cx, cy + r + d, 3));
    }
  }

  // Printed to a PDF from the window in either language, at the start direction and at one left
  // by a drag, the header (12 points) stays inside the printable area, 14 points from the paper's
  // edges, and above every label of the map (5 points).
  void header_stays_within_the_paper_and_above_the_map() {
    const double paper_width = 595.28, margin = 14;
    for (const Language language : {Language::ja, Language::en}) {
      for (const bool long_direction : {false, true}) {
        QTemporaryDir dir;
        StereogramForm window;
        open_main_screen(window);
        set_language(language);
        if (long_direction) {
          type_into(window, "h", "3.79558101653679", true);
          type_into(window, "k", "3.79558101653679", true);
          type_into(window, "l", "-0.826372036117", true);
        }
        click(window, "計算");
        const QString pdf = dir.filePath("page.pdf");
        QVERIFY(!print_to_pdf(window, pdf));
        double header_bottom = 0, labels_top = 1e9;
        QString header;
        for (const Word& w : words_of(pdf)) {
          if (w.bottom - w.top > 9) {
            header += w.text + " ";
            header_bottom = std::max(header_bottom, w.bottom);
            QVERIFY2(w.left >= margin - 0.5 && w.right <= paper_width - margin + 0.5,
                     qPrintable(w.text));
          } else {
            labels_top = std::min(labels_top, w.top);
          }
        }
        QVERIFY2(header_bottom < labels_top, qPrintable(header));
        const char* last = language == Language::ja ? "面方位表示" : "shown";
        QVERIFY2(header.contains(QString::fromUtf8(last)), qPrintable(header));
        if (long_direction) QVERIFY2(header.contains("3.79558 "), qPrintable(header));
        set_language(Language::ja);
      }
    }
  }

  void failed_job_is_reported_and_display_mode_restored() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const std::size_t on_canvas = window.canvas_list().items().size();
    const auto failure = print_to_pdf(window, "/nonexistent-folder/page.pdf");
    QVERIFY(failure.has_value());
    QVERIFY(failure->contains("印刷できませんでした"));
    QCOMPARE(window.canvas_list().items().size(), on_canvas);
  }

  void canvas_saves_as_svg_png_and_pdf() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    for (const char* name : {"picture.svg", "picture.png", "picture.pdf"}) {
      const QString path = dir.filePath(name);
      QVERIFY(!save_canvas_picture(window.canvas_list(), window.state().inputs, path));
      QVERIFY(QFileInfo(path).size() > 0);
    }
    // 9255 twips at 300 dpi
    QCOMPARE(QImage(dir.filePath("picture.png")).width(), 1929);
    QVERIFY(save_canvas_picture(window.canvas_list(), window.state().inputs,
                                dir.filePath("picture.txt"))
                .has_value());
    QVERIFY(save_canvas_picture(window.canvas_list(), window.state().inputs,
                                "/nonexistent-folder/p.svg")
                .has_value());
  }
};

QTEST_MAIN(PrintActionTest)
#include "print_action_test.moc"
