#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "app/core_for_qt.h"

class QComboBox;
class QLabel;

namespace kyrenite {

class StereogramForm;
class StructureFactors;

// Which structure factors size the pole marks (none, X-ray, electron), in the tools dock: they
// come from the atoms of the crystal file opened, in the cell and space group in force, and are
// worked out again whenever those change.
class IntensityControls : public QObject {
  Q_OBJECT
 public:
  explicit IntensityControls(StereogramForm& window);

 private:
  void retranslate();
  void on_chosen(int index);
  void show_choice();
  // Sets the inputs' structure factors for the state about to be drawn; false when the crystal
  // cannot give them (then the choice goes back to none, with a message).
  bool prepare();

  StereogramForm& window_;
  QComboBox* choice_ = nullptr;
  QLabel* caption_ = nullptr;
  std::shared_ptr<const StructureFactors> factors_;
  std::string made_for_;  // what factors_ were worked out for
};

}  // namespace kyrenite
