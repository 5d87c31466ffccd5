#pragma once

#include <QObject>

#include "app/core_for_qt.h"
#include "geometry/measurement.h"
#include "model/cones.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace kyrenite {

class StereogramForm;

// Cones and Kikuchi bands in the window: a mark's menu offers Cone…, which asks for the angle and
// draws the small circle round the mark; the tools dock lists the cones drawn, each removable, and
// holds a check box with its voltage that draws the Kikuchi bands of the listed reflections. They
// live in the inputs, so sessions keep them.
class ConeControls : public QObject {
  Q_OBJECT
 public:
  explicit ConeControls(StereogramForm& window);

  void add_cone(const Cone& cone);
  void remove_cone(int row);

 private:
  void build_section();
  void name_texts();
  void on_pole_menu(QMenu* menu, const IndexedVector& mark);
  void ask_angle(const IndexedVector& mark);
  void on_kikuchi_changed();
  void show_overlays();

  StereogramForm& window_;
  QLabel* list_title_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* remove_ = nullptr;
  QCheckBox* kikuchi_ = nullptr;
  QDoubleSpinBox* voltage_ = nullptr;
};

}  // namespace kyrenite
