#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "model/vec.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace kyrenite {

// Orientation…: the view's orientation as Bunge Euler angles or as the matrix g, to be typed over,
// and a button that copies the whole orientation as text. Accepting with a usable orientation
// emits `entered`; an unusable one is named in the dialog, which stays open.
class OrientationDialog : public QDialog {
  Q_OBJECT
 public:
  // `g` fills the boxes; `report` is what the copy button puts on the clipboard.
  OrientationDialog(QWidget* parent, const Mat33& g, const QString& report);

  void accept() override;

 signals:
  void entered(const Mat33& g);

 private:
  // The orientation typed on the tab shown, or why there is none.
  std::optional<Mat33> typed(QString& problem) const;

  QTabWidget* tabs_ = nullptr;
  std::array<QLineEdit*, 3> euler_{};
  std::array<QLineEdit*, 9> matrix_{};
  QLabel* problem_ = nullptr;
};

}  // namespace kyrenite
