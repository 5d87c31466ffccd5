#pragma once

#include <QObject>
#include <QString>

class QDialog;

namespace kyrenite {

class StereogramForm;

// What the help window says: how to draw, what the mouse and the keys do.
QString help_text();

// Help ▸ Help (F1): a short help window beside the stereogram, in the window's language.
class HelpAction : public QObject {
  Q_OBJECT
 public:
  explicit HelpAction(StereogramForm& window);

 private:
  void show_help();

  StereogramForm& window_;
  QDialog* dialog_ = nullptr;
};

}  // namespace kyrenite
