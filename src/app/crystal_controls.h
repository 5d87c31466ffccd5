#pragma once

#include <QObject>
#include <QString>

#include "app/core_for_qt.h"

class QAction;
class QMimeData;

namespace kyrenite {

class StereogramForm;

// Crystals in the window: opening a CIF (the button 開く, Ctrl+O, or dropping the file on the
// window), the space-group box, the allowed-reflections check box 消滅則 and the crystal label.
class CrystalControls : public QObject {
  Q_OBJECT
 public:
  explicit CrystalControls(StereogramForm& window);

  // Shows the file dialog and opens what is chosen; a File menu can carry the same action.
  QAction* open_action() const { return open_action_; }

  // Puts the crystal's cell and space group into the boxes and the state and recomputes. A file
  // that cannot be used changes nothing but the message. Returns whether it was opened.
  bool open(const QString& path);

  // Opens `path` once the main screen shows, as if the user had opened it there.
  void open_on_main_screen(const QString& path);

  // Takes the space-group box's text when it was edited; an unknown symbol is refused with a
  // message and the box shows the group in force again.
  void confirm_space_group();

  // Shows the state's crystal, space group and allowed-reflections choice in the controls.
  void show_state();

  // The one local .cif file a drag carries, or empty.
  static QString dropped_cif(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void name_controls();  // the texts that follow the language
  void on_open_triggered();
  void on_allowed_toggled(bool on);
  // A cell typed that is no longer the crystal's lets the crystal and its space group go.
  void check_cell();
  void show_dropped();
  void show_space_group();
  void show_crystal();

  StereogramForm& window_;
  QAction* open_action_ = nullptr;
  QString dropped_;  // the crystal let go by this recompute, if any
};

}  // namespace kyrenite
