#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "app/canvas_widget.h"
#include "app/stereogram_form.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"

namespace kyrenite::testing {

// Right-clicks the mark of v on the canvas and triggers the action of that object name in the
// menu that opens; whether the menu offered it.
inline bool choose_in_mark_menu(StereogramForm& window, const IndexedVector& v,
                                const char* action_name) {
  const WindowState& s = window.state();
  const auto p = mark_position(s.last->tables, s.inputs.shown, v);
  if (!p) return false;
  const Placement display = display_placement(s.inputs.map_diameter);
  bool offered = false;
  QTimer::singleShot(0, [&offered, action_name] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (action->objectName() == action_name) {
        offered = true;
        action->trigger();
      }
    }
    menu->close();
  });
  emit window.canvas().mouse_down(Qt::RightButton, Qt::NoModifier, 座標変換x(display, p->x),
                                  座標変換y(display, p->y));
  return offered;
}

}  // namespace kyrenite::testing
