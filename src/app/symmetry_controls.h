#pragma once

#include <QObject>

#include "app/core_for_qt.h"
#include "geometry/measurement.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace kyrenite {

class StereogramForm;

// Symmetry in the tools dock: a check box that draws the point group's axes and mirrors over the
// picture, an entry that rings every member of a form {h k l}, and a line naming the group and
// the form's multiplicity. A pole's menu shows its form too. Both are kept in the inputs, so
// sessions and undo keep them.
class SymmetryControls : public QObject {
  Q_OBJECT
 public:
  explicit SymmetryControls(StereogramForm& window);

 private:
  void build_section();
  void retranslate();
  void show_settings();
  void show_readout();
  void on_symmetry_toggled(bool on);
  void on_family_entered();
  void on_pole_menu(QMenu* menu, const IndexedVector& mark);
  void set_family(const std::optional<std::array<int, 3>>& family);

  StereogramForm& window_;
  QCheckBox* symmetry_ = nullptr;
  QLabel* family_label_ = nullptr;
  QLineEdit* family_ = nullptr;
  QLabel* readout_ = nullptr;
};

}  // namespace kyrenite
