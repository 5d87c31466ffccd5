#pragma once

#include <QMainWindow>

class QAction;
class QActionGroup;
class QMenu;

namespace kyrenite {

class StereogramForm;

// The window as the user opens it: StereogramForm, laid out as ever, under a menu bar whose entries
// are the actions the window and its controllers carry (save, print, quit, the net), the language
// and the About box. The menu bar appears with the main screen.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();

  StereogramForm& form() { return *form_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_menus();
  void dock_tools();
  void retranslate_menus();
  void show_about();
  QAction* form_action(const char* name) const;

  StereogramForm* form_ = nullptr;
  QMenu *file_ = nullptr, *view_ = nullptr, *language_ = nullptr, *help_ = nullptr;
  QAction *japanese_ = nullptr, *english_ = nullptr, *about_ = nullptr;
  int grown_by_ = 0;  // how much wider the window is for the docked tools
};

// What the About box says: the program, its version, and the libraries it is built with and
// their licences.
QString about_text();

}  // namespace kyrenite
