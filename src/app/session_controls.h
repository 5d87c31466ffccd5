#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "session/session.h"

class QAction;

namespace kyrenite {

class StereogramForm;

// Everything the user has set in the window, as a session file keeps it (typed values confirmed
// first).
Session window_session(StereogramForm& window);

// Puts a session into the window's state and every control, shows the main screen if the opening
// picture is still up, and draws it.
void apply_window_session(StereogramForm& window, const Session& session);

// Writes the window's session to `path`, atomically. Returns the window's message when it cannot.
std::optional<QString> save_window_session(StereogramForm& window, const QString& path);

// Reads a session file into the window and draws it; a refused file changes nothing and its
// problem, naming the file, is returned.
std::optional<QString> open_window_session(StereogramForm& window, const QString& path);

// Where the window keeps its last session for the next start.
QString last_session_path();

// Save session… (Ctrl+Shift+S), Open session…, and the setting that restores the last session
// at start-up (off unless the user turns it on). The actions belong to the window, so their
// shortcuts work wherever they are also listed.
class SessionControls : public QObject {
  Q_OBJECT
 public:
  explicit SessionControls(StereogramForm& window);

 private:
  void on_save();
  void on_open();
  void on_closing();
  void restore_last();
  static QString session_filter();

  StereogramForm& window_;
  QAction* restore_ = nullptr;
};

}  // namespace kyrenite
