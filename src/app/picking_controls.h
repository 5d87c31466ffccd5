#pragma once

#include <QObject>

#include "app/core_for_qt.h"

namespace kyrenite {

class StereogramForm;

// A press on the canvas PictureStereo picks a point; Command2 "▲" turns it to the top.
class PickingControls : public QObject {
  Q_OBJECT
 public:
  explicit PickingControls(StereogramForm& window);

 private:
  void on_canvas_press(double x_twips, double y_twips);
  void on_turn_click();

  StereogramForm& window_;
};

}  // namespace kyrenite
