#pragma once

#include <QRect>

#include "model/constants.h"

namespace kyrenite {

// Converts the layout's twips to the screen's logical pixels (1440 twips per inch).
class TwipsScale {
 public:
  explicit TwipsScale(double logical_dpi) : dpi_(logical_dpi) {}
  static TwipsScale of_primary_screen();

  int px(double twips) const;
  QRect rect(double left, double top, double width, double height) const;
  double dpi() const { return dpi_; }
  double pixels_per_twip() const { return dpi_ / kTwipsPerInch; }

 private:
  double dpi_;
};

}  // namespace kyrenite
