#pragma once

#include <QObject>

#include "app/core_for_qt.h"

class QPushButton;

namespace kyrenite {

class StereogramForm;
struct Controls;

// Shows the printer settings in force in the frame プリンター設定.
void write_printer_to_controls(const Controls& ui, const PrinterSettings& printer);

// 印刷設定 opens the frame プリンター設定, its OK closes it and its Cancel closes it with the
// settings it was opened with; its four bars set the printer constant, the printed centre and
// the printed label size, each shown with its unit.
class PrinterControls : public QObject {
  Q_OBJECT
 public:
  explicit PrinterControls(StereogramForm& window);

 private:
  void add_units_and_cancel();
  void name_cancel();
  void on_cancel();

  StereogramForm& window_;
  QPushButton* cancel_ = nullptr;
  PrinterSettings opened_with_;
};

}  // namespace kyrenite
