/*
 * Scales twips to logical pixels at a given logical DPI, using 96 when there is no primary screen.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kyrenite {

TwipsScale TwipsScale::of_primary_screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return TwipsScale(screen ? screen->logicalDotsPerInch() : 96.0);
}

int TwipsScale::px(double twips) const {
  // At 96 DPI one pixel is 15 twips, so 1440 twips round to 96 pixels.
  return static_cast<int>(std::lround(twips * pixels_per_twip()));
}

QRect TwipsScale::rect(double left, double top, double width, double height) const {
  return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace kyrenite
