#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;

namespace kyrenite {

class StereogramForm;

// An action the window carries, so that its shortcut works with or without a menu bar around the
// window; `text` names it in the current language, now and after every change of language.
QAction* add_window_action(StereogramForm& window, const char* name, const QKeySequence& keys,
                           std::function<QString()> text);

}  // namespace kyrenite
