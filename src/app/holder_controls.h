#pragma once

#include <QObject>
#include <optional>

#include "app/core_for_qt.h"
#include "geometry/holder_tilt.h"
#include "geometry/measurement.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kyrenite {

class StereogramForm;

// The double-tilt holder in the tools dock: α and β readings that tilt the picture, the limits,
// the α axis and the senses, "go to" a zone axis or plane normal, and the holder's reach drawn over
// the picture. The readings stay with the picture: any other change of view keeps them and moves
// where the holder reads zero, and undo brings back the readings with the view.
class HolderControls : public QObject {
  Q_OBJECT
 public:
  explicit HolderControls(StereogramForm& window);

 private:
  void build_section();
  void retranslate();
  void show_settings();
  void on_readings_entered();
  void on_settings_entered();
  void on_go();
  void on_recomputed();
  void on_pole_menu(QMenu* menu, const IndexedVector& mark);
  void go_to_sample_direction(const Vec3& s, const QString& target);
  void tilt_to(const HolderTilt& to);
  void show_readout();

  StereogramForm& window_;
  QLineEdit *alpha_ = nullptr, *beta_ = nullptr, *alpha_limit_ = nullptr, *beta_limit_ = nullptr,
            *alpha_axis_ = nullptr, *target_ = nullptr;
  QCheckBox *alpha_flipped_ = nullptr, *beta_flipped_ = nullptr, *reach_ = nullptr;
  QPushButton* go_ = nullptr;
  QLabel *alpha_label_ = nullptr, *beta_label_ = nullptr, *alpha_limit_label_ = nullptr,
         *beta_limit_label_ = nullptr, *alpha_axis_label_ = nullptr, *target_label_ = nullptr,
         *readout_ = nullptr;
  QString last_target_;  // what the readout last reported a "go to" for
  std::optional<TiltSolution> last_solution_;
};

}  // namespace kyrenite
