#pragma once

#include <QObject>

#include "app/core_for_qt.h"

namespace kyrenite {

class Form1Stereo;

// A press on the canvas PictureStereo picks a point; Command2 "▲" turns it to the top.
class PickingControls : public QObject {
  Q_OBJECT
 public:
  explicit PickingControls(Form1Stereo& window);

 private:
  void on_canvas_press(double x_twips, double y_twips);
  void on_turn_click();

  Form1Stereo& window_;
};

}  // namespace kyrenite
