/*
 * Runs the render command and checks the files it writes. render_json renders into a temporary
 * directory and parses the JSON picture. The tests count its items by type, radius, role and
 * position to check size, primitive circle, draw order, text sizes, page layout and label boxes.
 * label_boxes and overlapping_pairs measure how labels overlap with and without --declutter. Other
 * tests check that PNG, SVG, PDF and JSON files are well formed, the PNG resolution, refused --dpi
 * values, and the --version and --help output.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

#include "kyrenite_process.h"

namespace {

// A missing or unreadable file gives an empty array, which the callers' parsers then reject
// instead of the test stopping here.
QByteArray read_all(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each call gets its own temporary directory, removed when dir goes out of scope, so the file is
// read before returning. A failed run or parse is reported without stopping the test, and an empty
// object comes back.
QJsonObject render_json(const std::vector<std::string>& options) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "picture.json");
  std::vector<std::string> args{"render", file};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(read_all(file), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return document.object();
}

// Counts circles of radius r at (x, y), comparing exactly. A negative x matches any position, so
// count_circles(items, -1, -1, 10) counts every radius-10 circle.
int count_circles(const QJsonArray& items, double x, double y, double r) {
  int count = 0;
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    if (item["type"] == "circle" && item["r"].toDouble() == r &&
        (x < 0 || (item["x"].toDouble() == x && item["y"].toDouble() == y))) {
      ++count;
    }
  }
  return count;
}

// The default picture has one circle of radius 4000 at (4500, 4050), one of radius 30 at the same
// point, and 57 of radius 10.
TEST(RenderJson, DefaultPictureHasPrimitiveCircleCentreMarkAnd57Poles) {
  const QJsonObject picture = render_json({});
  EXPECT_EQ(picture["width"].toDouble(), 9255);
  EXPECT_EQ(picture["height"].toDouble(), 8295 + 300);  // the canvas and the conventions band
  const QJsonArray items = picture["items"].toArray();
  EXPECT_EQ(count_circles(items, 4500, 4050, 4000), 1);
  EXPECT_EQ(count_circles(items, 4500, 4050, 30), 1);
  EXPECT_EQ(count_circles(items, -1, -1, 10), 57);
  // The primitive circle and the centre mark are drawn last, on top of everything; then the
  // conventions line below the canvas.
  EXPECT_EQ(items[items.size() - 3].toObject()["r"].toDouble(), 4000);
  EXPECT_EQ(items[items.size() - 2].toObject()["r"].toDouble(), 30);
  // The conventions line sits below the 8295-high canvas.
  const QJsonObject line = items[items.size() - 1].toObject();
  EXPECT_EQ(line["text"].toString(),
            QStringLiteral("Stereographic (equal-angle), upper hemisphere, centre (1 0 0)"));
  EXPECT_GT(line["y"].toDouble(), 8295);
  // Every item but the last must carry colour, width and style, and every text except the
  // conventions line has size 7.
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    const QJsonObject item = items[i].toObject();
    EXPECT_TRUE(item.contains("color") && item.contains("width") && item.contains("style"));
    if (item["type"] == "text") {
      EXPECT_EQ(item["size"].toDouble(), 7);
    }
  }
}

// Diameter 25 gives the same 4000 radius as 20. Diameter 10 gives half of that, 2000, so the
// radius here is 200 per unit of diameter.
TEST(RenderJson, MapDiameterAboveTwentyIsTakenAsTwenty) {
  EXPECT_EQ(
      count_circles(render_json({"--map-diameter", "25"})["items"].toArray(), 4500, 4050, 4000), 1);
  EXPECT_EQ(
      count_circles(render_json({"--map-diameter", "10"})["items"].toArray(), 4500, 4050, 2000), 1);
}

TEST(RenderJson, LabelSizeAndWulffNetReachThePicture) {
  // The size 12 must reach every text except the conventions line.
  const QJsonArray items =
      render_json({"--label-size", "12", "--wulff", "--show", "axes"})["items"].toArray();
  int texts = 0;
  // The last item is the conventions line below the canvas, in its own size.
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    const QJsonValue value = items[i];
    if (value.toObject()["type"] != "text") continue;
    ++texts;
    EXPECT_EQ(value.toObject()["size"].toDouble(), 12);
  }
  EXPECT_GT(texts, 0);
  // The net lies underneath: the picture starts with it, not with a pole mark.
  EXPECT_NE(items[0].toObject()["r"].toDouble(), 10);
}

// Width 11906 − 560 = 11346 and height 16838 − 560 = 16278. The printed primitive circle has
// radius 2.81 × 20 × 100 = 5620. The centre mark and the 57 pole marks keep their canvas radii.
TEST(RenderJson, PrintedPageIsA4sPrintableAreaWithThePrintedPrimitiveCircle) {
  const QJsonObject page = render_json({"--page"});
  EXPECT_EQ(page["width"].toDouble(), 11906 - 2 * 280);
  EXPECT_EQ(page["height"].toDouble(), 16838 - 2 * 280);
  const QJsonArray items = page["items"].toArray();
  EXPECT_EQ(count_circles(items, -1, -1, 2.81 * 20 * 100), 1);
  EXPECT_EQ(count_circles(items, -1, -1, 30), 1);
  EXPECT_EQ(count_circles(items, -1, -1, 10), 57);
}

// In either language, at the start values and at a direction left by a drag, every header line
// stays within the printable width and the primitive circle keeps below the header.
TEST(RenderJson, PageHeaderStaysOnThePaperAndOffTheCircle) {
  // The second direction has long decimal components, so the header must shorten them.
  const std::vector<std::vector<std::string>> directions = {
      {}, {"--direction", "3.79558101653679", "3.79558101653679", "-0.826372036117"}};
  for (const char* language : {"ja", "en"}) {
    for (const auto& direction : directions) {
      SCOPED_TRACE(std::string(language) + (direction.empty() ? " default" : " long direction"));
      std::vector<std::string> options = {"--page", "--lang", language};
      options.insert(options.end(), direction.begin(), direction.end());
      const QJsonObject page = render_json(options);
      const double width = page["width"].toDouble();
      // circle_top starts at -1 so only the first primitive item sets it. header_bottom ends as
      // the lowest edge, y + h, of any header item.
      double header_bottom = 0, circle_top = -1;
      QString header;
      for (const QJsonValue& value : page["items"].toArray()) {
        const QJsonObject item = value.toObject();
        if (item["role"] == "header") {
          // Each header item must end within the page width.
          EXPECT_LE(item["x"].toDouble() + item["w"].toDouble(), width)
              << item["text"].toString().toStdString();
          header_bottom = std::max(header_bottom, item["y"].toDouble() + item["h"].toDouble());
          header += item["text"].toString();
        }
        if (item["role"] == "primitive" && circle_top < 0) {
          EXPECT_EQ(item["x"].toDouble(), 5700);
          circle_top = item["y"].toDouble() - item["r"].toDouble();
        }
      }
      EXPECT_GT(header_bottom, 0);
      EXPECT_GT(circle_top, header_bottom);
      // The header must name the plane poles shown, in the page's language.
      EXPECT_TRUE(header.contains(
          QString::fromUtf8(language == std::string("ja") ? "面方位表示" : "plane poles shown")))
          << header.toStdString();
      // The long component appears shortened: 3.79558101653679 shows as 3.79558, with no further
      // digit.
      if (!direction.empty()) {
        EXPECT_TRUE(header.contains("3.79558")) << header.toStdString();
      }
      if (!direction.empty()) {
        EXPECT_FALSE(header.contains("3.795581")) << header.toStdString();
      }
    }
  }
}

// Counts each "/Type /Page" whose twelve characters are not "/Type /Pages", so the page tree node
// is left out. Each search restarts one byte after the last hit.
int pdf_page_count(const QByteArray& pdf) {
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
       at = pdf.indexOf("/Type /Page", at + 1)) {
    if (pdf.mid(at, 12) != "/Type /Pages") ++pages;
  }
  return pages;
}

// Writes each format into one directory, matching an upper-case extension as well, and requires
// status 0 with nothing on the error stream.
TEST(RenderFormats, EveryFormatWritesAValidFile) {
  QTemporaryDir dir;
  for (const char* name : {"p.png", "p.svg", "p.pdf", "p.json", "P.PNG"}) {
    const ProcessResult run = run_kyrenite({"render", path_in(dir, name)});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(run.err, "") << name;
  }
  const QImage png(QString::fromStdString(path_in(dir, "p.png")));
  EXPECT_EQ(png.size(), QSize(617, 573));  // 9255 x (8295 + 300) twips at 96 dpi
  // The corner pixel must show a white background.
  EXPECT_EQ(png.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(QImage(QString::fromStdString(path_in(dir, "P.PNG"))).size(), QSize(617, 573));

  // The SVG must open with an svg element and read to its end with no XML error.
  QXmlStreamReader svg(read_all(path_in(dir, "p.svg")));
  ASSERT_TRUE(svg.readNextStartElement());
  EXPECT_EQ(svg.name(), QStringLiteral("svg"));
  while (!svg.atEnd()) svg.readNext();
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();

  const QByteArray pdf = read_all(path_in(dir, "p.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf_page_count(pdf), 1);
  EXPECT_TRUE(QJsonDocument::fromJson(read_all(path_in(dir, "p.json"))).isObject());
  // Only the finished files are left, no temporary ones.
  EXPECT_EQ(files_in(dir).size(), 5);
}

TEST(RenderFormats, PrintedPageAsPdfIsOneA4Page) {
  QTemporaryDir dir;
  const ProcessResult run = run_kyrenite({"render", path_in(dir, "page.pdf"), "--page"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QByteArray pdf = read_all(path_in(dir, "page.pdf"));
  EXPECT_EQ(pdf_page_count(pdf), 1);
  // A4 is about 595.28 points wide, so the media box must begin with a width of 595.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << pdf.left(2000).toStdString();
}

// --version names the program and its version on one line, as the About box does.
TEST(Help, VersionIsOneLine) {
  const ProcessResult run = run_kyrenite({"--version"});
  EXPECT_EQ(run.status, 0);
  // The expected line comes from the KYRENITE_TEST_VERSION macro, pasted into the literal.
  EXPECT_EQ(run.out, "kyrenite " KYRENITE_TEST_VERSION "\n");
  EXPECT_EQ(run.err, "");
}

// Each name must occur somewhere in the help output as a substring, subcommands and option values
// included.
TEST(Help, DocumentsEveryOption) {
  const ProcessResult run = run_kyrenite({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option :
       {"render",      "table",        "--page",           "--axes",       "-o",
        "--lattice",   "--direction",  "--direction-kind", "--show",       "--range",
        "--diameter",  "--symmetric",  "--map-diameter",   "--label-size", "--wulff",
        "--turn",      "--projection", "--hemisphere",     "equal-area",   "both",
        "--declutter", "--overbar"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace

// 300 dpi is 300 / 0.0254 ≈ 11811 dots per metre, which the PNG must record within 1.
TEST(RenderFormats, PngTakesTheResolutionAJournalAsksFor) {
  QTemporaryDir dir;
  const std::string path = path_in(dir, "journal.png");
  const ProcessResult run = run_kyrenite({"render", path, "--dpi", "300"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage png(QString::fromStdString(path));
  EXPECT_EQ(png.size(), QSize(1929, 1791));  // 9255 x (8295 + 300) twips at 300 dpi
  EXPECT_NEAR(png.dotsPerMeterX(), 300 / 0.0254, 1);
}

TEST(RenderFormats, UnusableResolutionsAreRefusedWithoutAFile) {
  // Refused values are zero, a negative, 601, a word, and a number with a unit. Each value gets a
  // fresh directory, so any file written shows up.
  for (const char* dpi : {"0", "-5", "601", "abc", "300dpi"}) {
    QTemporaryDir dir;
    const ProcessResult run = run_kyrenite({"render", path_in(dir, "p.png"), "--dpi", dpi});
    EXPECT_EQ(run.status, 2) << dpi;
    EXPECT_NE(run.err.find("--dpi"), std::string::npos) << run.err;
    EXPECT_TRUE(files_in(dir).isEmpty()) << dpi;
  }
}

namespace {

// A text's box in picture units, with top at y and bottom at y + h.
struct LabelBox {
  double left, top, right, bottom;
};

// The labels of a picture (texts made of printed items) by their measured boxes.
std::vector<LabelBox> label_boxes(const QJsonArray& items) {
  std::vector<LabelBox> boxes;
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    // Texts without pieces, such as the conventions line, are not treated as labels here.
    if (item["type"] != "text" || !item.contains("pieces")) continue;
    const double x = item["x"].toDouble(), y = item["y"].toDouble();
    boxes.push_back({x, y, x + item["w"].toDouble(), y + item["h"].toDouble()});
  }
  return boxes;
}

// Counts each unordered pair whose boxes overlap with positive area, so boxes that only touch are
// not counted. For example, one ending at 10 and one starting at 10 do not overlap. The cost is
// quadratic in the number of boxes.
int overlapping_pairs(const std::vector<LabelBox>& boxes) {
  int pairs = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const LabelBox &a = boxes[i], &b = boxes[j];
      pairs += a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
  }
  return pairs;
}

}  // namespace

// Every text carries its measured box; a label is one text whose pieces keep the layout.
TEST(RenderJson, TextsCarryTheirMeasuredBoxes) {
  const QJsonArray items = render_json({})["items"].toArray();
  int labels = 0;
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    if (item["type"] != "text") continue;
    EXPECT_GT(item["w"].toDouble(), 0);
    EXPECT_GT(item["h"].toDouble(), 0);
    if (!item.contains("pieces")) continue;
    ++labels;
    const QJsonArray pieces = item["pieces"].toArray();
    ASSERT_EQ(pieces.size(), 3);
    QString joined;
    // Starts at -1 so a first piece at dx 0 passes.
    double previous = -1;
    for (const QJsonValue& piece : pieces) {
      joined += piece.toObject()["text"].toString();
      EXPECT_GT(piece.toObject()["dx"].toDouble(), previous);
      previous = piece.toObject()["dx"].toDouble();
    }
    EXPECT_EQ(joined, item["text"].toString());
  }
  EXPECT_EQ(labels, 57);
}

// On the canvas and the page alike, range 10 without --declutter must give over 1000 overlapping
// pairs. With it there must be none, with fewer labels than before but still more than 100.
TEST(RenderJson, DeclutterKeepsLabelsApartOnCanvasAndPage) {
  for (const bool page : {false, true}) {
    std::vector<std::string> options = {"--range", "10"};
    if (page) options.push_back("--page");
    const auto crowded = label_boxes(render_json(options)["items"].toArray());
    options.push_back("--declutter");
    const auto placed = label_boxes(render_json(options)["items"].toArray());
    EXPECT_GT(overlapping_pairs(crowded), 1000);
    EXPECT_EQ(overlapping_pairs(placed), 0);
    EXPECT_GT(placed.size(), 100u);
    EXPECT_LT(placed.size(), crowded.size());
  }
}

// With --overbar on this hexagonal cell, no label text holds a '-'. Each overbar is a pair whose
// first value is below its second, and more than 50 must be drawn.
TEST(RenderJson, OverbarWritesNoMinusSigns) {
  const QJsonArray items =
      render_json({"--overbar", "--lattice", "3.21", "3.21", "5.21", "90", "90", "120"})["items"]
          .toArray();
  int barred = 0;
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    if (item["type"] != "text" || !item.contains("pieces")) continue;
    EXPECT_FALSE(item["text"].toString().contains('-')) << item["text"].toString().toStdString();
    for (const QJsonValue& bar : item["overbars"].toArray()) {
      EXPECT_LT(bar.toArray()[0].toDouble(), bar.toArray()[1].toDouble());
      ++barred;
    }
  }
  EXPECT_GT(barred, 50);
}

// One SVG text element per label, not one per number.
TEST(RenderFormats, SvgWritesEachLabelAsOneText) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "p.svg");
  ASSERT_EQ(run_kyrenite({"render", file}).status, 0);
  QXmlStreamReader svg(read_all(file));
  int texts = 0;
  // Counts text start elements at any depth of the document.
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QStringLiteral("text")) {
      ++texts;
    }
  }
  EXPECT_EQ(texts, 57 + 1);  // the labels and the conventions line
}
