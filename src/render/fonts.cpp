#include "render/fonts.h"

#include <QFont>
#include <QStringList>

namespace kyrenite {
namespace {

// A proportional Gothic face that covers Japanese, so labels and headers render on any machine.
const char* const kDefaultFamily = "IPAPGothic";

}  // namespace

void install_font_substitutions() {
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"));
}

QFont reference_font(const std::string& name) {
  QFont font(name.empty() ? QString::fromLatin1(kDefaultFamily) : QString::fromStdString(name));
  font.setPixelSize(kReferencePixelSize);
  // Unhinted outlines scale linearly, so measured and drawn advances agree at every size.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace kyrenite
