#pragma once

#include <QObject>

#include "app/core_for_qt.h"

class QLabel;

namespace kyrenite {

class StereogramForm;

// True when a picture drawn from `drawn` is the one `now` would draw: every entered value and
// option the picture depends on is the same.
bool drawn_alike(const ProjectionInputs& drawn, const ProjectionInputs& now);

// Keeps the picture and what it claims in step: the options beneath the canvas and the label
// choices redraw at once, and while the values typed differ from those drawn a notice stands
// over the picture (object name 図の更新待ち) until the next drawing.
class PictureCurrency : public QObject {
  Q_OBJECT
 public:
  explicit PictureCurrency(StereogramForm& window);

 private:
  void refresh();
  void name_notice();

  StereogramForm& window_;
  QLabel* notice_ = nullptr;
};

}  // namespace kyrenite
