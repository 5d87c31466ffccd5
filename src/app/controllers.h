#pragma once

namespace kyrenite {

class CrystalControls;
class StereogramForm;

// The features the window itself calls on; the others only answer its controls and signals.
struct AttachedControllers {
  CrystalControls* crystal;
};

// Makes one controller a feature (crystal, net style, tilting, picking, dragging, orientation,
// Euler angles, measuring, printer settings, printing, export, sessions, the marks' menu, the
// holder), each a child of the window that connects its own handlers.
AttachedControllers attach_controllers(StereogramForm& window);

}  // namespace kyrenite
