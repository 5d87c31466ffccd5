#pragma once

#include <QSize>
#include <cmath>

#include "model/constants.h"
#include "model/display_list.h"

namespace kyrenite {

// The picture's size in whole pixels at `dpi`, rounded up so that nothing drawn is cut off.
inline QSize pixel_size(const DisplayList& list, double dpi) {
  return QSize(static_cast<int>(std::ceil(list.width() * dpi / kTwipsPerInch)),
               static_cast<int>(std::ceil(list.height() * dpi / kTwipsPerInch)));
}

}  // namespace kyrenite
