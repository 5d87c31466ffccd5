#pragma once

#include <QFont>
#include <string>

#include "model/constants.h"

namespace kyrenite {

// Text is laid out and drawn at this pixel size and scaled to its real size, so the widths the
// print layout measures are the widths that are drawn, at any resolution.
inline constexpr int kReferencePixelSize = 240;

// Maps the program's font names ("ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック", "MS Mincho") to the IPA fonts.
// Call once after the QGuiApplication exists; calling again does no harm.
void install_font_substitutions();

// The font of that name at the reference pixel size; an empty name is the default face.
QFont reference_font(const std::string& name);

}  // namespace kyrenite
