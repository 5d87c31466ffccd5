#pragma once

#include "app/core_for_qt.h"

#include <QObject>

class QLabel;

namespace kyrenite {

class StereogramForm;

// Measuring on the picture: hovering over a mark describes it, Ctrl+click selects up to two
// marks, whose angle and common zone the readout shows and whose great circle is drawn; Esc
// clears the selection.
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
  void show_readout();

  StereogramForm& window_;
  QLabel* readout_ = nullptr;
  ProjectionInputs drawn_;  // the inputs of the picture on the canvas
};

}  // namespace kyrenite
