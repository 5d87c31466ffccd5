#pragma once

namespace kyrenite {

class CrystalControls;
class ParameterEntry;
class ShownDirection;
class StereogramForm;
struct WindowState;

// The features the window itself calls on, which the other controllers also reach through it.
struct AttachedControllers {
  ShownDirection* shown_direction;
  ParameterEntry* entry;
  CrystalControls* crystal;
};

// Makes one controller a feature, each a child of the window that connects its own handlers:
// the shown direction (ShownDirection), parameter entry (ParameterEntry), the crystal row
// (CrystalControls), the net's style (WulffControls), tilting (RotationControls), picking
// (PickingControls), dragging (DragControls), stepping back and forth through orientations
// (OrientationControls), Euler angles (EulerControls), measuring (MeasureControls), printer
// settings (PrinterControls), printing (PrintAction), picture export (ExportAction), table export
// (TableExport), zoom (ZoomControls), help (HelpAction), the out-of-date notice
// (PictureCurrency), the controls' tips (ControlTips), sessions (SessionControls); in the tools
// dock, the marks' menu (PoleMenu), the holder (HolderControls), a second crystal
// (SecondCrystalControls), intensities (IntensityControls), cones (ConeControls), data
// (DataControls) and symmetry (SymmetryControls).
// Each is set in `attached` as soon as it is made, so that the ones made later reach it. The shown
// direction and the parameter entry are handed the state as held: confirming typed values into
// it is what they do, when the window's guard asks them to.
void attach_controllers(StereogramForm& window, WindowState& held, AttachedControllers& attached);

}  // namespace kyrenite
