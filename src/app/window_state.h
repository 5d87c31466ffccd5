#pragma once

#include <array>
#include <optional>
#include <string>

#include "crystal/crystal.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "model/vec.h"
#include "projection/picking.h"
#include "scene/mark_selection.h"
#include "scene/pipeline.h"

namespace kyrenite {

// What the window keeps between events: the values entered, the settings, the last recompute
// (none before the first) and what only the controls need to remember.
struct WindowState {
  ProjectionInputs inputs;
  WulffNet net;
  PrinterSettings printer;
  std::optional<Projection> last;

  // The index steppers' last positions (LastVs1 .. LastVs3) and the net style steppers'
  // (VScroll4 .. VScroll11).
  std::array<int, 3> index_memory{};
  std::array<int, 8> style_memory{};

  PickMode pick_mode = PickMode::zone_axis;
  bool fMouseDown = false;
  MapPoint pointed;  // pointedPx, pointedPy

  MarkSelection measured;  // the marks picked with Ctrl for measuring

  std::optional<Crystal> crystal;  // the last crystal opened; its space group may be typed over

  bool computed() const { return last.has_value(); }  // fincalc
};

}  // namespace kyrenite
