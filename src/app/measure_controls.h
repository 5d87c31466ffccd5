#pragma once

#include <QObject>
#include <vector>

#include "app/core_for_qt.h"

class QLabel;

namespace kyrenite {

class StereogramForm;

// Measuring on the picture: hovering over a mark describes it, Ctrl+click selects up to two
// marks, whose angle and common zone the readout shows and whose great circle is drawn; Esc
// clears the selection. A second crystal's marks are picked too, for the angle across the two
// crystals; where marks of both lie on one spot, a second click there takes the one not yet held.
class MeasureControls : public QObject {
  Q_OBJECT
 public:
  explicit MeasureControls(StereogramForm& window);

 private:
  void on_hover(double x_twips, double y_twips);
  void on_select(double x_twips, double y_twips);
  void on_clear();
  void on_recomputed();
  std::optional<IndexedVector> mark_under(double x_twips, double y_twips) const;
  // The marks of either crystal under the pointer, nearest first; crystal A's carry variant 0.
  struct Hit {
    IndexedVector mark;
    int variant = 0;
    double distance = 0;
  };
  std::vector<Hit> hits_under(double x_twips, double y_twips) const;
  void show_readout();
  std::string crossed_readout_now() const;

  StereogramForm& window_;
  QLabel* readout_ = nullptr;
  ProjectionInputs drawn_;  // the inputs of the picture on the canvas
};

}  // namespace kyrenite
