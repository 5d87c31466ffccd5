#pragma once

#include "app/core_for_qt.h"

#include <QObject>

namespace kyrenite {

class StereogramForm;

// 印刷設定 opens the frame プリンター設定, its OK closes it; its four bars set the printer constant,
// the printed centre and the printed label size.
class PrinterControls : public QObject {
  Q_OBJECT
 public:
  explicit PrinterControls(StereogramForm& window);

 private:
  StereogramForm& window_;
};

}  // namespace kyrenite
