#pragma once

#include <QWidget>

#include "app/twips.h"

namespace kyrenite {

// The fonts the layout names; the application maps the face names to installed faces.
QFont mincho_9pt();
QFont gothic_8_4pt();

// Creates every control of the window under `window` (frames, labels, text boxes, steppers,
// buttons and option buttons), each named and placed as laid out, and groups the option buttons
// of each frame in an exclusive QButtonGroup named "<frame>_group". Frames inside the canvas
// need a child named "PictureStereo" to exist already.
void build_controls(QWidget& window, const TwipsScale& scale);

// Sets every caption of the layout again in the application's current language, as built.
// Captions that handlers change afterwards are theirs to set again.
void retranslate_controls(QWidget& window);

}  // namespace kyrenite
