/*
 * Opens a context menu for a drawn mark on an unmodified right press. pole_menu_mark does the hit
 * test; PickingControls calls it too, so such a press opens the menu and does not also pick. The
 * menu is titled with the mark's name, and its items come from whoever handles pole_menu_opening.
 */
#include "app/pole_menu.h"

#include <QCursor>
#include <QMenu>

#include "app/canvas_widget.h"
#include "app/measure_text.h"
#include "app/stereogram_form.h"
#include "projection/mark_hit.h"

namespace kyrenite {
namespace {

// How near the pointer must come to a mark, in screen pixels, as for measuring.
constexpr double kReachPixels = 6;

}  // namespace

std::optional<IndexedVector> pole_menu_mark(const StereogramForm& window, Qt::MouseButton button,
                                            Qt::KeyboardModifiers keys, double x_twips,
                                            double y_twips) {
  if (button != Qt::RightButton || keys != Qt::NoModifier) return std::nullopt;
  const WindowState& s = window.held_state();
  if (!s.computed()) return std::nullopt;
  // Converts the pixel reach to twips: with 0.1 pixels per twip, 6 pixels becomes 60 twips.
  const double reach = kReachPixels / window.canvas().pixels_per_twip();
  return mark_at(s.last->tables, s.inputs.shown, s.inputs.map_diameter, x_twips, y_twips, reach);
}

PoleMenu::PoleMenu(StereogramForm& window) : QObject(&window), window_(window) {
  connect(&window.canvas(), &CanvasWidget::mouse_down, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y) {
            // Other presses are left to the other handlers of mouse_down.
            if (button == Qt::RightButton && keys == Qt::NoModifier) on_press(x, y);
          });
}

void PoleMenu::on_press(double x_twips, double y_twips) {
  const auto mark = pole_menu_mark(window_, Qt::RightButton, Qt::NoModifier, x_twips, y_twips);
  if (!mark) return;
  QMenu menu(&window_.canvas());
  menu.setObjectName("pole_menu");
  const bool hexagonal = is_hexagonal(window_.held_state().inputs.cell);
  menu.addSection(QString::fromStdString(mark_name(*mark, hexagonal)));
  emit window_.pole_menu_opening(&menu, *mark);
  // The section header is itself one action, so the menu opens only when a handler has added an
  // item.
  if (menu.actions().size() > 1) menu.exec(QCursor::pos());
}

}  // namespace kyrenite
