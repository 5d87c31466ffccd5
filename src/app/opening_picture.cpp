/*
 * Paints the fixed-size opening image: a vertical blue gradient, a small cubic stereogram drawn by
 * draw_motif, and the title and subtitles in fixed pixel rectangles to its right. draw_motif
 * places lines, arcs and poles from closed-form stereographic formulas, so the picture needs no
 * crystal data.
 */
#include "app/opening_picture.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace kyrenite {
namespace {

constexpr int kWidth = 553;
constexpr int kHeight = 289;

// A cubic stereogram along [001]: primitive circle, the two mirror lines, the diagonal zones as
// arcs of great circles, and the poles of {100}, {110} and {111}.
void draw_motif(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(QColor(30, 40, 90), 2));
  p.setBrush(QColor(250, 250, 255));
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(70, 90, 160), 1));
  p.drawLine(centre + QPointF(-radius, 0), centre + QPointF(radius, 0));
  p.drawLine(centre + QPointF(0, -radius), centre + QPointF(0, radius));
  p.drawLine(centre + QPointF(-radius, -radius) / std::sqrt(2.0),
             centre + QPointF(radius, radius) / std::sqrt(2.0));
  p.drawLine(centre + QPointF(-radius, radius) / std::sqrt(2.0),
             centre + QPointF(radius, -radius) / std::sqrt(2.0));
  // Great circles through (±1 0 0)/(0 ±1 0) tilted by 45 degrees project to circles of radius
  // r·√2 centred r away from the middle.
  const double big = radius * std::sqrt(2.0);
  for (const QPointF offset :
       {QPointF(radius, 0), QPointF(-radius, 0), QPointF(0, radius), QPointF(0, -radius)}) {
    // Each tilted great circle is clipped to the primitive circle so only its arc inside shows;
    // save and restore keep the clip from reaching the next circle or the poles.
    p.save();
    QPainterPath inside;
    inside.addEllipse(centre, radius, radius);
    p.setClipPath(inside);
    p.drawEllipse(centre + offset, big, big);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  // A pole at angle t from the centre lies r·tan(t/2) away from it.
  const double d101 = radius * std::tan(std::numbers::pi / 8.0);
  const double d111 = radius * std::tan(std::acos(1.0 / std::sqrt(3.0)) / 2.0) / std::sqrt(2.0);
  p.setBrush(QColor(200, 40, 40));
  p.drawEllipse(centre, 5, 5);
  for (const int s : {-1, 1}) {
    p.setBrush(QColor(200, 120, 20));
    p.drawEllipse(centre + QPointF(s * d101, 0), 4, 4);
    p.drawEllipse(centre + QPointF(0, s * d101), 4, 4);
    p.setBrush(QColor(30, 130, 60));
    p.drawEllipse(centre + QPointF(s * d111, d111), 4, 4);
    p.drawEllipse(centre + QPointF(s * d111, -d111), 4, 4);
  }
}

}  // namespace

QImage make_opening_picture() {
  // RGB888 carries no alpha, and the gradient fill below covers every pixel before anything is
  // drawn on it.
  QImage image(kWidth, kHeight, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(18, 32, 74));
  ground.setColorAt(1, QColor(60, 96, 150));
  p.fillRect(image.rect(), ground);
  draw_motif(p, QPointF(150, 144), 110);

  p.setPen(Qt::white);
  // Fonts are requested by family name; Qt's font matching substitutes another family when one is
  // not installed.
  QFont title("IPAPGothic");
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(285, 70, 260, 70), Qt::AlignLeft | Qt::AlignVCenter, "Kyrenite");
  QFont subtitle("IPAPMincho");
  subtitle.setPixelSize(20);
  p.setFont(subtitle);
  p.drawText(QRect(288, 140, 260, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("opening", "ステレオ投影図"));
  p.setPen(QColor(200, 215, 240));
  subtitle.setPixelSize(14);
  p.setFont(subtitle);
  p.drawText(QRect(290, 175, 260, 24), Qt::AlignLeft | Qt::AlignVCenter,
             "Stereographic projection  Ver. 1.0");
  return image;
}

}  // namespace kyrenite
