#include "app/window_main.h"

#include <QApplication>
#include <QFont>

#include "app/form1stereo.h"
#include "render/fonts.h"

namespace kyrenite {

int run_window(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName("Kyrenite");
  QCoreApplication::setApplicationName("kyrenite");
  install_font_substitutions();
  // The window's own face, as on a Japanese desktop: a proportional Gothic at 9 points. The
  // toolkit's Latin default is wider and clips the captions laid out for it.
  QApplication::setFont(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9));
  Form1Stereo window;
  window.show();
  return QApplication::exec();
}

}  // namespace kyrenite
