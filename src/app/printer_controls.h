#pragma once

#include "app/core_for_qt.h"

#include <QObject>

namespace kyrenite {

class Form1Stereo;

// 印刷設定 opens the frame プリンター設定, its OK closes it; its four bars set the printer constant,
// the printed centre and the printed label size.
class PrinterControls : public QObject {
  Q_OBJECT
 public:
  explicit PrinterControls(Form1Stereo& window);

 private:
  Form1Stereo& window_;
};

}  // namespace kyrenite
