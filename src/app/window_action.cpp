#include "app/window_action.h"

#include <QAction>

#include "app/form1stereo.h"

namespace kyrenite {

QAction* add_window_action(Form1Stereo& window, const char* name, const QKeySequence& keys,
                           std::function<QString()> text) {
  auto* action = new QAction(&window);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setText(text());
  window.addAction(action);
  QObject::connect(&window, &Form1Stereo::retranslated, action,
                   [action, text] { action->setText(text()); });
  return action;
}

}  // namespace kyrenite
