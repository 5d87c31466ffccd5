#pragma once

#include "model/state.h"
#include "model/surface.h"

namespace kyrenite {

// The three surfaces the program draws on.
struct Devices {
  Surface* canvas = nullptr;   // PictureStereo
  Surface* window = nullptr;   // the window's own surface (only the table-full message)
  Surface* printer = nullptr;  // the printed page

  Surface& get(OutDevice device) const { return device == OutDevice::printer ? *printer : *canvas; }
};

}  // namespace kyrenite
