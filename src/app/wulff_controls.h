#pragma once

#include "app/core_for_qt.h"

#include <QObject>

class QAction;

namespace kyrenite {

class StereogramForm;

// The net switch ウルフネット, the settings frame ウルフネット制御 with its OK and the eight style
// steppers VScroll4 .. VScroll11.
class WulffControls : public QObject {
  Q_OBJECT
 public:
  explicit WulffControls(StereogramForm& window);

 private:
  void on_switch_click();
  void on_retranslated();
  void show_net_state();
  void write_style_boxes(bool all);
  static QString switch_caption(bool net_on);
  void on_ok_click();
  void on_style_step(int stepper, int position);

  StereogramForm& window_;
  QAction* action_ = nullptr;
};

}  // namespace kyrenite
