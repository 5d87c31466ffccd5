#pragma once

#include <QObject>

#include "app/core_for_qt.h"

class QLabel;

namespace kyrenite {

class StereogramForm;

// The view's orientation as Bunge Euler angles: a readout beside the menus that follows every
// recompute (tilts, turns, picks, drags, undo), and Orientation… (Ctrl+E), which takes Euler
// angles or a matrix and turns the view to them.
class EulerControls : public QObject {
  Q_OBJECT
 public:
  explicit EulerControls(StereogramForm& window);

 private:
  void show_readout();
  void name_readout();
  void place_readout();
  void on_open();
  void on_entered(const Mat33& g);

  StereogramForm& window_;
  QLabel* readout_ = nullptr;
};

}  // namespace kyrenite
