#include "app/window_main.h"

#include <QApplication>
#include <QFont>

#include "app/language.h"
#include "app/main_window.h"
#include "render/fonts.h"

namespace kyrenite {

void set_window_fonts() {
  install_font_substitutions();
  // The window's own face, as on a Japanese desktop: a proportional Gothic at 9 points. The
  // toolkit's Latin default is wider and clips the captions laid out for it.
  QApplication::setFont(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9));
}

int run_window(int argc, char** argv, std::optional<Language> language) {
  QApplication application(argc, argv);
  set_window_fonts();
  set_language(language.value_or(system_language()));
  MainWindow window;
  window.show();
  return QApplication::exec();
}

}  // namespace kyrenite
