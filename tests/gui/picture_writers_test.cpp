/*
 * Checks the picture writers: the format chosen from a file's extension, the JSON form of a
 * display list, SVG and JSON that stay readable whatever text they carry, a failed write that
 * leaves no files, the role-grouped SVG, and a one-page PDF. The SVG test builds one list and
 * renders it twice, through svg_document and through the plain one_generator_svg. drawn_elements
 * then flattens both into element lines, so the role groups are the only difference allowed. Each
 * test builds its own DisplayList, so no state passes between tests.
 */
#include "render/picture_writers.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "model/display_list.h"
#include "render/page_painting.h"
#include "render/pixel_size.h"
#include "render/replay.h"
#include "render/svg_document.h"

using kyrenite::DisplayList;
using kyrenite::PictureFormat;
using kyrenite::Role;

namespace {

// The picture as one QSvgGenerator draws it, on a white page: the SVG before roles were added.
QByteArray one_generator_svg(const DisplayList& list) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  // The page size comes from the list's twip extent at screen resolution, and the view box matches
  // it, so one SVG unit is one pixel.
  const QSize size = kyrenite::pixel_size(list, kyrenite::kScreenDpi);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(static_cast<int>(kyrenite::kScreenDpi));
  QPainter painter(&generator);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  // The factor kScreenDpi / kTwipsPerInch turns the list's twips into pixels.
  kyrenite::replay(list, painter, kyrenite::kScreenDpi / kyrenite::kTwipsPerInch);
  painter.end();
  return buffer.data();
}

QString attributes_of(const QXmlStreamAttributes& attributes) {
  QString out;
  for (const QXmlStreamAttribute& a : attributes) {
    out += a.qualifiedName().toString() + "=" + a.value().toString() + " ";
  }
  return out;
}

// Every drawn element in order, with its own attributes, its text and the style of the unclassed
// group it lies in; the classes of the classed groups go to `classes`.
QStringList drawn_elements(const QByteArray& svg, QStringList& classes) {
  // The style stack starts with an empty entry for elements outside any group; each <g> pushes one
  // entry and each </g> pops it.
  QXmlStreamReader xml(svg);
  QStringList styles{QString()};
  QStringList drawn;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QStringLiteral("g")) styles.removeLast();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    if (name == "g") {
      const bool classed = xml.attributes().hasAttribute("class");
      if (classed) classes << xml.attributes().value("class").toString();
      // A classed group repeats its parent's style, so the role wrappers add nothing to the
      // element lines and the two SVGs compare equal when only those wrappers differ.
      styles << (classed ? styles.last() : attributes_of(xml.attributes()));
    } else if (name != "svg" && name != "title" && name != "desc" && name != "defs") {
      // Structural elements are skipped, and each drawn element carries the style of the unclassed
      // group around it.
      const QString own = name + " " + attributes_of(xml.attributes()) + " in " + styles.last();
      // readElementText consumes the text element through its end tag, so its content becomes part
      // of the line.
      drawn << (name == "text" ? own + xml.readElementText() : own);
    }
  }
  return drawn;
}

}  // namespace

class PictureWritersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void formatFollowsTheExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");  // -1: none
    // The extension after the last dot of the file name decides, in either case; a dot in a folder
    // name, or a missing or unknown extension, gives no format, shown as −1.
    QTest::newRow("svg") << "a/b.svg" << int(PictureFormat::svg);
    QTest::newRow("upper case") << "B.PNG" << int(PictureFormat::png);
    QTest::newRow("pdf") << "x.y.pdf" << int(PictureFormat::pdf);
    QTest::newRow("json") << "list.json" << int(PictureFormat::json);
    QTest::newRow("unknown") << "a.bmp" << -1;
    QTest::newRow("none") << "picture" << -1;
    QTest::newRow("dot in folder only") << "dir.png/picture" << -1;
  }
  void formatFollowsTheExtension() {
    QFETCH(QString, path);
    QFETCH(int, format);
    // picture_format returns an optional, and an empty result maps to −1.
    const auto found = kyrenite::picture_format(path.toStdString());
    QCOMPARE(found ? int(*found) : -1, format);
  }

  // Every number reads back to the same double, and text survives quotes and control characters.
  void jsonKeepsFullPrecisionAndEscapesText() {
    DisplayList list(100.5, 200);
    list.DrawStyle = 3;
    // The values are chosen so that a short decimal form would not read back as the same double:
    // 0.1 + 0.2, one third and 1e-300.
    list.Line(0.1 + 0.2, 1.0 / 3, -0.0, 1e-300);
    // A circle given start and end angles is written as an item of type arc with those angles.
    list.Circle(10, 20, 5, 6.28318511795864, 0.5);
    list.FontName = "ＭＳ Ｐ明朝";
    list.FontSize = 8.4;
    // The text holds quotes, a backslash and a tab, all of which JSON must escape.
    list.Print({"a \"b\" \\c\td"});
    QJsonParseError error{};
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(kyrenite::display_list_json(list)),
                                &error)
            .object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json["width"].toDouble(), 100.5);
    const QJsonArray items = json["items"].toArray();
    QCOMPARE(items.size(), 3);
    const QJsonObject line = items[0].toObject();
    QCOMPARE(line["type"].toString(), QString("line"));
    QCOMPARE(line["x1"].toDouble(), 0.1 + 0.2);
    QCOMPARE(line["y1"].toDouble(), 1.0 / 3);
    QCOMPARE(line["y2"].toDouble(), 1e-300);
    QCOMPARE(line["style"].toInt(), 3);
    const QJsonObject arc = items[1].toObject();
    QCOMPARE(arc["type"].toString(), QString("arc"));
    QCOMPARE(arc["start"].toDouble(), 6.28318511795864);
    QCOMPARE(arc["end"].toDouble(), 0.5);
    const QJsonObject text = items[2].toObject();
    QCOMPARE(text["text"].toString(), QString("a \"b\" \\c\td"));
    QCOMPARE(text["font"].toString(), QString("ＭＳ Ｐ明朝"));
    QCOMPARE(text["size"].toDouble(), 8.4);
    // The text width and height are the ones the list measured for the item, and both must be
    // positive.
    QCOMPARE(text["w"].toDouble(), list.items()[2].w);
    QCOMPARE(text["h"].toDouble(), list.items()[2].h);
    QVERIFY(text["w"].toDouble() > 0 && text["h"].toDouble() > 0);
  }

  // A text of any bytes (a crystal file's name) still gives a well-formed SVG, with its markup
  // characters as text, and JSON that a strict reader takes.
  void anyTextGivesReadableFiles() {
    DisplayList list(1000, 1000);
    const std::string hostile = "<o&\"x\x05\xff\xEF\xBF\xBE]]> end";
    list.CurrentX = 100;
    list.CurrentY = 100;
    // The same text goes into the drawn text element and into the document description.
    list.Print({hostile});
    std::string svg;
    QVERIFY(!kyrenite::svg_document(list, hostile, svg).has_value());
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QString description;
    QString text;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QStringLiteral("desc"))
        description = xml.readElementText();
      if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
        text = xml.readElementText();
    }
    // The reader stops at the first error, so hasError shows whether the whole document parsed.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The description and the text element both read back as the same string, with markup
    // characters kept as text.
    QCOMPARE(description, QString("<o&\"x?????]]> end"));
    QCOMPARE(text, QString("<o&\"x?????]]> end"));
    QJsonParseError error{};
    QJsonDocument::fromJson(QByteArray::fromStdString(kyrenite::display_list_json(list)), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
  }

  // A writer that cannot finish leaves neither the target nor a temporary file.
  void failedWriteLeavesNothing() {
    QTemporaryDir dir;
    DisplayList list(100, 100);
    // sub is made a folder, so writing a file at that path fails; the second path fails because
    // its folder does not exist.
    const std::string target = dir.filePath("sub").toStdString();
    QVERIFY(QDir(dir.path()).mkdir("sub"));  // a folder where the file should go
    for (const char* tail : {"", "/missing/x.json"}) {
      const auto error = kyrenite::write_picture(list, target + tail, PictureFormat::json);
      QVERIFY(error.has_value());
      // Each error message must contain the path it was given.
      QVERIFY(error->find(target + tail) != std::string::npos);
    }
    // Hidden files are listed too, so a leftover temporary file would be counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }

  // The SVG groups each run of one role under the role's class and draws, in order, exactly the
  // elements with exactly the styles that one generator draws for the whole list.
  void svgGroupsRolesAndKeepsEveryElement() {
    DisplayList list(3000, 2000);
    // The net run uses a DrawStyle of 2 and then a width of 3, so the style comparison covers more
    // than the default pen.
    list.role = Role::net;
    list.DrawStyle = 2;
    list.Line(0, 0, 3000, 2000);
    list.DrawWidth = 3;
    list.Circle(1500, 1000, 900, 0.5, 2.5);
    list.DrawStyle = 0;
    list.DrawWidth = 1;
    // Three rounds of pole then label, followed by centre, give eight runs and therefore eight
    // classes.
    for (int i = 0; i < 3; ++i) {
      list.role = Role::pole;
      list.Circle(500 + 400 * i, 800, 10);
      list.role = Role::label;
      list.ForeColor = i;
      list.Print({i, -1, 2});
    }
    list.role = Role::centre;
    list.Circle(1500, 1000, 30);
    QStringList classes, unused;
    std::string document;
    QVERIFY(!kyrenite::svg_document(list, "about", document).has_value());
    const QStringList grouped = drawn_elements(QByteArray::fromStdString(document), classes);
    const QStringList alone = drawn_elements(one_generator_svg(list), unused);
    QCOMPARE(classes,
             QStringList({"net", "pole", "label", "pole", "label", "pole", "label", "centre"}));
    // The plain generator writes no classed groups.
    QVERIFY(unused.isEmpty());
    // Guards against both SVGs being empty or nearly so, which would make the equality check
    // trivial.
    QVERIFY(alone.size() > 8);
    QCOMPARE(grouped, alone);
  }

  void pageIsPaintedOnOnePdfPage() {
    // 11906 × 16838 twips is an A4 page, 210 × 297 mm at 1440 twips per inch.
    DisplayList page(11906, 16838);
    page.Circle(5700, 7000, 5620);
    page.Print({"Kyrenite"});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&buffer);
      writer.setResolution(static_cast<int>(kyrenite::kPdfDpi));
      writer.setPageSize(QPageSize(QPageSize::A4));
      // paint_page returns an error only on failure, and the block ends the writer before the
      // buffer is read, so the PDF is complete.
      QVERIFY(!kyrenite::paint_page(page, writer).has_value());
    }
    // Counting "/Type /Page" followed by a line end leaves out "/Type /Pages", so exactly one page
    // object must exist.
    QCOMPARE(buffer.data().count("/Type /Page\n") + buffer.data().count("/Type /Page\r"), 1);
  }
};

QTEST_MAIN(PictureWritersTest)
#include "picture_writers_test.moc"
