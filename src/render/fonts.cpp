#include "render/fonts.h"

#include <QFont>
#include <array>
#include <utility>

namespace kyrenite {
namespace {

// A proportional Gothic face that covers Japanese, so labels and headers render on any machine.
const char* const kDefaultFamily = "IPAPGothic";

// The program's font names and the IPA faces that stand in for them.
constexpr std::array<std::pair<const char*, const char*>, 3> kSubstitutes = {{
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS Mincho", "IPAMincho"},
}};

// The face itself, spelled as installed, so SVG and PDF files name a face a reader can find.
QString family_for(const std::string& name) {
  if (name.empty()) return QString::fromLatin1(kDefaultFamily);
  for (const auto& [program_name, face] : kSubstitutes) {
    if (name == program_name) return QString::fromLatin1(face);
  }
  return QString::fromStdString(name);
}

}  // namespace

void install_font_substitutions() {
  for (const auto& [program_name, face] : kSubstitutes) {
    QFont::insertSubstitution(QString::fromUtf8(program_name), QString::fromLatin1(face));
  }
}

QFont reference_font(const std::string& name) {
  QFont font(family_for(name));
  font.setPixelSize(kReferencePixelSize);
  // Unhinted outlines scale linearly, so measured and drawn advances agree at every size.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace kyrenite
