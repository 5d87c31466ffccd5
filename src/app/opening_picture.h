#pragma once

#include <QImage>

namespace kyrenite {

// The 553 x 289 picture of the opening phase: the program's name over a small stereogram.
QImage make_opening_picture();

}  // namespace kyrenite
