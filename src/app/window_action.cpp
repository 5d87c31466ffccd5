/*
 * Creates an action owned by the window, with its shortcut, and sets its text now and again on
 * each retranslated signal. The action is the connection's context, so the connection ends when
 * the action goes.
 */
#include "app/window_action.h"

#include <QAction>

#include "app/stereogram_form.h"

namespace kyrenite {

QAction* add_window_action(StereogramForm& window, const char* name, const QKeySequence& keys,
                           std::function<QString()> text) {
  auto* action = new QAction(&window);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setText(text());
  window.addAction(action);
  QObject::connect(&window, &StereogramForm::retranslated, action,
                   [action, text] { action->setText(text()); });
  return action;
}

}  // namespace kyrenite
