#pragma once

#include <QObject>

#include "app/core_for_qt.h"

namespace kyrenite {

class StereogramForm;

// Stepping back (Ctrl+Z) and forth (Ctrl+Shift+Z) through the orientations left by tilts, turns
// and drags, and 向きリセット: the direction in the boxes, seen with no in-plane turn.
class OrientationControls : public QObject {
  Q_OBJECT
 public:
  explicit OrientationControls(StereogramForm& window);

 private:
  void on_step(bool back);
  void on_reset();

  StereogramForm& window_;
};

}  // namespace kyrenite
