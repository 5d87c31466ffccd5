#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QAction;

namespace kyrenite {

class StereogramForm;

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
