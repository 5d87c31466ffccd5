#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/orientation_history.h"
#include "crystal/crystal.h"
#include "model/holder.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "model/second_crystal_choice.h"
#include "model/vec.h"
#include "projection/picking.h"
#include "scene/mark_selection.h"
#include "scene/pipeline.h"
#include "session/session_data.h"

namespace kyrenite {

// What the window keeps between events: the values entered, the settings, the last recompute
// (none before the first) and what only the controls need to remember.
struct WindowState {
  ProjectionInputs inputs;
  WulffNet net;
  PrinterSettings printer;
  std::optional<Projection> last;
  ProjectionInputs drawn;  // what the picture on the canvas was drawn from

  // The index steppers' last positions (LastVs1 .. LastVs3) and the net style steppers'
  // (VScroll4 .. VScroll11).
  std::array<int, 3> index_memory{};
  std::array<int, 8> style_memory{};

  PickMode pick_mode = PickMode::zone_axis;
  bool fMouseDown = false;
  MapPoint pointed;  // pointedPx, pointedPy

  MarkSelection measured;  // the marks picked with Ctrl for measuring

  std::optional<Crystal> crystal;  // the last crystal opened; its space group may be typed over
  // Set while the direction comes from a drag: exact in the inputs, rounded in the boxes.
  bool direction_by_hand = false;
  OrientationHistory history;
  // Where 元の向き returns: the direction last typed or drawn, with no in-plane turn.
  ViewOrientation home{{{1, 0, 0}, Turn{}}, false, HolderTilt{}};
  SessionData data;  // the user's data files, added points and pole figure's form
  // The pick as a view vector, so that a drag carries it with the crystal.
  Vec3 pointed_view{0, 0, 0};

  // The double-tilt holder: how it sits, what it reads and whether its reach is drawn.
  HolderSettings holder;
  HolderTilt holder_tilt;
  bool holder_reach = false;
  // The structure factors the marks are sized by: "xray", "electron" or "" for none.
  std::string intensity;
  SecondCrystalChoice second;  // a second crystal over the first, as the tools dock chose it

  ViewOrientation orientation() const {
    return {{inputs.direction, inputs.turn}, direction_by_hand, holder_tilt};
  }

  bool computed() const { return last.has_value(); }  // fincalc
};

}  // namespace kyrenite
