#pragma once

#include <QObject>
#include <optional>

#include "app/core_for_qt.h"
#include "geometry/measurement.h"

namespace kyrenite {

class StereogramForm;

// A right click that does not drag, on a mark, opens that mark's menu, headed by its indices; the
// tools add their entries when the window signals pole_menu_opening. Elsewhere a right click picks
// as it always did.
class PoleMenu : public QObject {
  Q_OBJECT
 public:
  explicit PoleMenu(StereogramForm& window);

 private:
  void on_press(double x_twips, double y_twips);

  StereogramForm& window_;
};

// The mark a right click at this canvas point opens the menu of; none: the press picks instead.
std::optional<IndexedVector> pole_menu_mark(const StereogramForm& window, Qt::MouseButton button,
                                            Qt::KeyboardModifiers keys, double x_twips,
                                            double y_twips);

}  // namespace kyrenite
