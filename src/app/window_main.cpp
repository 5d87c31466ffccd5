#include "app/window_main.h"

#include <strings.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <string_view>

#include "app/stereogram_form.h"
#include "app/main_window.h"
#include "app/window_language.h"
#include "render/fonts.h"

namespace kyrenite {

bool names_crystal_file(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') return false;
  const std::string_view name = argv[1];
  constexpr std::string_view kExtension = ".cif";
  if (name.size() <= kExtension.size()) return false;
  const std::string_view tail = name.substr(name.size() - kExtension.size());
  return strncasecmp(tail.data(), kExtension.data(), kExtension.size()) == 0;
}

void set_window_fonts() {
  install_font_substitutions();
  // The window's own face, as on a Japanese desktop: a proportional Gothic at 9 points. The
  // toolkit's Latin default is wider and clips the captions laid out for it.
  QApplication::setFont(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9));
}

int run_window(int argc, char** argv, const char* crystal_file, std::optional<Language> language) {
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName("Kyrenite");
  QCoreApplication::setApplicationName("kyrenite");
  set_window_fonts();
  set_language(language.value_or(system_language()));
  MainWindow window;
  // The name as the system gave it, which need not be UTF-8.
  if (crystal_file) window.form().open_crystal_on_main_screen(QFile::decodeName(crystal_file));
  window.show();
  return QApplication::exec();
}

}  // namespace kyrenite
