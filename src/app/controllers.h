#pragma once

namespace kyrenite {

class CrystalControls;
class ParameterEntry;
class ShownDirection;
class StereogramForm;
struct WindowState;

// The features the window itself calls on; the others only answer its controls and signals.
struct AttachedControllers {
  ShownDirection* shown_direction;
  ParameterEntry* entry;
  CrystalControls* crystal;
};

// Makes one controller a feature (crystal, net style, tilting, picking, dragging, orientation,
// Euler angles, measuring, printer settings, printing, export, sessions, the marks' menu, the
// holder), each a child of the window that connects its own handlers.
// Each is set in `attached` as soon as it is made, so that the ones made later reach it. The shown
// direction and the parameter entry are handed the state as held: confirming typed values into
// it is what they do, when the window's guard asks them to.
void attach_controllers(StereogramForm& window, WindowState& held, AttachedControllers& attached);

}  // namespace kyrenite
