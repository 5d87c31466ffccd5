#include "app/window_main.h"

#include <QApplication>

#include "app/form1stereo.h"
#include "render/fonts.h"

namespace kyrenite {

int run_window(int argc, char** argv) {
  QApplication application(argc, argv);
  install_font_substitutions();
  Form1Stereo window;
  window.show();
  return QApplication::exec();
}

}  // namespace kyrenite
