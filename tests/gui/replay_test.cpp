#include "render/replay.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>

#include "model/display_list.h"
#include "render/fonts.h"
#include "render/qt_text_metrics.h"

using kyrenite::DisplayList;

namespace {

// 144 dpi: one pixel is ten twips, so twips positions read directly as pixels x 10.
constexpr double kPixelsPerTwip = 0.1;

QImage replayed(const DisplayList& list) {
  QImage image(static_cast<int>(list.width() * kPixelsPerTwip),
               static_cast<int>(list.height() * kPixelsPerTwip), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  kyrenite::replay(list, painter, kPixelsPerTwip);
  return image;
}

bool inked(const QImage& image, int x, int y, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (qGray(image.pixel(x + dx, y + dy)) < 160) return true;
    }
  }
  return false;
}

int darkest_column_right_of(const QImage& image, QRect box) {
  int right = -1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) right = std::max(right, x);
    }
  }
  return right;
}

int ink_in(const QImage& image, QRect box) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) count += qGray(image.pixel(x, y)) < 160;
  }
  return count;
}

// The same list drawn the slow way: recorded as a picture (whose painter takes no copied marks and
// no glyph runs), then played onto pixels.
QImage replayed_through_picture(const DisplayList& list, double ratio = 1) {
  QPicture picture;
  {
    QPainter recorder(&picture);
    kyrenite::replay(list, recorder, kPixelsPerTwip * ratio);
  }
  QImage image(static_cast<int>(list.width() * kPixelsPerTwip * ratio),
               static_cast<int>(list.height() * kPixelsPerTwip * ratio), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPicture(0, 0, picture);
  return image;
}

// As the window draws at a display scale factor: onto a device of that pixel ratio, in its
// device pixels, undoing the device's scaling.
QImage replayed_at_ratio(const DisplayList& list, double ratio) {
  QImage image(static_cast<int>(list.width() * kPixelsPerTwip * ratio),
               static_cast<int>(list.height() * kPixelsPerTwip * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(1 / ratio, 1 / ratio);
  kyrenite::replay(list, painter, kPixelsPerTwip * ratio);
  return image;
}

// How much ink a region holds (darkness summed) and where its centre of ink lies.
struct Ink {
  double amount = 0, x = 0, y = 0;
};

Ink ink_of(const QImage& image, QRect box) {
  Ink ink;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const double dark = 255 - qGray(image.pixel(x, y));
      ink.amount += dark;
      ink.x += dark * x;
      ink.y += dark * y;
    }
  }
  if (ink.amount > 0) {
    ink.x /= ink.amount;
    ink.y /= ink.amount;
  }
  return ink;
}

}  // namespace

class ReplayTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void circleLiesAtItsPlace() {
    DisplayList list(2000, 2000);
    list.Circle(1000, 1000, 500);
    const QImage image = replayed(list);
    QVERIFY(inked(image, 150, 100));  // right
    QVERIFY(inked(image, 100, 50));   // top
    QVERIFY(inked(image, 50, 100));   // left
    QVERIFY(inked(image, 100, 150));  // bottom
    QVERIFY(!inked(image, 100, 100, 5));
    QVERIFY(!inked(image, 170, 100));
  }

  // Counter-clockwise as seen, so a quarter from 0 to pi/2 is the upper right.
  void arcRunsCounterClockwiseAsSeen() {
    DisplayList list(2000, 2000);
    list.Circle(1000, 1000, 500, 0.3, 1.2);
    const QImage image = replayed(list);
    QVERIFY(inked(image, 100 + qRound(50 * std::cos(0.75)), 100 - qRound(50 * std::sin(0.75))));
    QVERIFY(!inked(image, 100 + qRound(50 * std::cos(0.75)), 100 + qRound(50 * std::sin(0.75))));
    QVERIFY(!inked(image, 50, 100));
  }

  // An end below the start wraps through 0: the right side only.
  void arcWrapsThroughZero() {
    DisplayList list(2000, 2000);
    list.Circle(1000, 1000, 500, 5.5, 0.8);
    const QImage image = replayed(list);
    QVERIFY(inked(image, 150, 100));
    QVERIFY(!inked(image, 50, 100));
    QVERIFY(!inked(image, 100, 50));
    QVERIFY(!inked(image, 100, 150));
  }

  void lineAndPenStyles() {
    DisplayList list(2000, 2000);
    list.ForeColor = 12;  // red
    list.Line(100, 505, 1900, 505);
    list.DrawStyle = 5;  // invisible
    list.Line(100, 1000, 1900, 1000);
    list.DrawStyle = 2;  // dot at width 1: gaps
    list.Line(100, 1505, 1900, 1505);
    list.DrawWidth = 4;  // wider: solid again
    list.Line(100, 1805, 1900, 1805);
    const QImage image = replayed(list);
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(ink_in(image, QRect(10, 95, 180, 10)), 0);
    const int dotted = ink_in(image, QRect(20, 150, 160, 1));
    QVERIFY(dotted > 20 && dotted < 140);
    QCOMPARE(ink_in(image, QRect(20, 180, 160, 1)), 160);
  }

  // The text's top-left corner is the current point, and drawn advances are the measured ones:
  // four more letters end exactly the measured width of four letters further right.
  void textStartsAtTopLeftAndAdvancesAsMeasured() {
    const kyrenite::QtTextMetrics metrics;
    DisplayList list(4000, 4000, metrics);
    list.FontSize = 24;
    list.CurrentX = 500;
    list.CurrentY = 1000;
    list.Print({kyrenite::PrintItem("HHHH", '\n')});
    list.CurrentX = 500;
    list.Print({"HHHHHHHH"});
    const double width = list.TextWidth("HHHH");
    const QImage image = replayed(list);
    QCOMPARE(ink_in(image, QRect(0, 0, 400, 100)), 0);  // nothing above or left of the corner
    QCOMPARE(ink_in(image, QRect(0, 100, 50, 100)), 0);
    QVERIFY(ink_in(image, QRect(50, 100, 200, 48)) > 200);
    const int line_height = qRound(list.TextHeight() * kPixelsPerTwip);
    const int four = darkest_column_right_of(image, QRect(50, 100, 350, line_height - 2));
    const int eight =
        darkest_column_right_of(image, QRect(50, 100 + line_height, 350, line_height - 2));
    QVERIFY2(std::abs(eight - four - width * kPixelsPerTwip) < 1.5,
             qPrintable(QString("drawn %1 px, measured %2 px").arg(eight - four).arg(width / 10)));
  }

  // Every text item carries the box the metrics give; what the replay draws stays inside it.
  void drawnTextStaysInsideItsMeasuredBox() {
    const kyrenite::QtTextMetrics metrics;
    DisplayList list(4000, 2000, metrics);
    list.FontSize = 24;
    list.CurrentX = 300;
    list.CurrentY = 400;
    list.Print({-1, 12, 0});
    double right = 300;
    for (const kyrenite::DisplayItem& item : list.items()) {
      QCOMPARE(item.w, list.TextWidth(item.text));
      QCOMPARE(item.h, list.TextHeight());
      right = std::max(right, item.x1 + item.w);
    }
    const QImage image = replayed(list);
    const int top = 40, bottom = qCeil((400 + list.TextHeight()) * kPixelsPerTwip);
    const int left = 30, far = qCeil(right * kPixelsPerTwip);
    QVERIFY(ink_in(image, QRect(left, top, far - left, bottom - top)) > 100);
    QCOMPARE(ink_in(image, QRect(0, 0, 400, top)), 0);
    QCOMPARE(ink_in(image, QRect(0, bottom + 1, 400, 200 - bottom - 1)), 0);
    QCOMPARE(ink_in(image, QRect(0, 0, left, 200)), 0);
    QCOMPARE(ink_in(image, QRect(far + 1, 0, 400 - far - 1, 200)), 0);
  }

  // On pixels, labels go as glyph runs and small marks as copied images; both must look as the
  // text and circles drawn directly do: the same ink, in the same place.
  void copiedMarksAndGlyphRunsMatchDirectDrawing_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("one pixel per pixel") << 1.0;
    QTest::newRow("scale factor 2") << 2.0;
    QTest::newRow("scale factor 1.25") << 1.25;
  }
  void copiedMarksAndGlyphRunsMatchDirectDrawing() {
    QFETCH(double, ratio);
    const kyrenite::QtTextMetrics metrics;
    DisplayList list(6000, 3000, metrics);
    list.FontSize = 9;
    struct Spot {
      double x, y;
    };
    const Spot spots[] = {{512, 433}, {2037, 1008}, {3514.5, 1777.7}, {4999, 2491}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
      const Spot at = spots[i];
      list.FillStyle = i % 2 == 0 ? 0 : 1;  // filled and open marks
      list.Circle(at.x, at.y, 40);
      list.CurrentX = at.x + 60;
      list.CurrentY = at.y + 60;
      const std::vector<kyrenite::PrintItem> items{-1, 12, static_cast<double>(-int(i))};
      list.PrintLabel(list.LayOut(items, i % 2 == 1));  // with bars over every other
    }
    const QImage fast = ratio == 1 ? replayed(list) : replayed_at_ratio(list, ratio);
    const QImage slow = replayed_through_picture(list, ratio);
    const double pixels = kPixelsPerTwip * ratio;
    for (const Spot at : spots) {
      const QPointF centre(at.x * pixels, at.y * pixels);
      const QRectF mark(centre - QPointF(8, 8) * ratio, QSizeF(17, 17) * ratio);
      const QRectF label(centre + QPointF(5, 5) * ratio, QSizeF(70, 25) * ratio);
      for (const QRectF& area : {mark, label}) {
        const QRect box = area.toAlignedRect();
        const Ink a = ink_of(fast, box), b = ink_of(slow, box);
        QVERIFY(b.amount > 0);
        QVERIFY2(std::abs(a.amount - b.amount) < 0.15 * b.amount,
                 qPrintable(QString("ink %1 against %2").arg(a.amount).arg(b.amount)));
        QVERIFY2(
            std::hypot(a.x - b.x, a.y - b.y) < 0.5,
            qPrintable(
                QString("centre (%1, %2) against (%3, %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y)));
      }
    }
  }

  // Labels are gathered into one run, but what comes later in another colour still lies over them.
  void laterDrawingInAnotherColourCoversGatheredLabels() {
    const kyrenite::QtTextMetrics metrics;
    DisplayList list(4000, 2000, metrics);
    list.FontSize = 24;
    list.CurrentX = 500;
    list.CurrentY = 500;
    list.PrintLabel(list.LayOut({1, 2, 3}));
    list.ForeColor = 15;  // white
    list.FillStyle = 0;
    list.DrawWidth = 40;
    list.Line(400, 400 + list.TextHeight() / 2, 1500, 400 + list.TextHeight() / 2);
    list.Line(400, 500 + list.TextHeight() / 2, 1500, 500 + list.TextHeight() / 2);
    const QImage image = replayed(list);
    const QRect label(50, 50, 100, qCeil(list.TextHeight() * kPixelsPerTwip));
    QCOMPARE(ink_in(image, label), 0);
    const QImage slow = replayed_through_picture(list);
    QCOMPARE(ink_in(slow, label), 0);
  }

  // Drawn text and the window's own widgets (which name the program's fonts) both land on IPA.
  void programFontNamesMapToIpaFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::newRow("proportional Mincho") << "ＭＳ Ｐ明朝"
                                         << "IPAPMincho";
    QTest::newRow("proportional Gothic") << "ＭＳ Ｐゴシック"
                                         << "IPAPGothic";
    QTest::newRow("Mincho") << "MS Mincho"
                            << "IPAMincho";
  }
  void programFontNamesMapToIpaFonts() {
    QFETCH(QString, name);
    QFETCH(QString, face);
    kyrenite::install_font_substitutions();
    QCOMPARE(QFontInfo(kyrenite::reference_font(name.toStdString())).family(), face);
    QCOMPARE(QFontInfo(QFont(name)).family(), face);
  }

  void defaultFaceCoversJapanese() {
    QCOMPARE(QFontInfo(kyrenite::reference_font("")).family(), QString("IPAPGothic"));
  }

  void japaneseTextIsDrawn() {
    DisplayList list(4000, 2000);
    list.FontSize = 24;
    list.FontName = "MS Mincho";
    list.CurrentY = 500;
    list.Print({"格子定数"});
    QVERIFY(ink_in(replayed(list), QRect(0, 50, 200, 48)) > 200);
  }
};

QTEST_MAIN(ReplayTest)
#include "replay_test.moc"
