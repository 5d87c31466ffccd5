/*
 * Builds every controller of the window in one pass, in an order the later ones rely on. The three
 * the window calls on are stored in `attached` before the next controller is made. The rest are
 * made and left to the window, which holds them as its children.
 */
#include "app/controllers.h"

#include "app/cone_controls.h"
#include "app/control_tips.h"
#include "app/crystal_controls.h"
#include "app/data_controls.h"
#include "app/drag_controls.h"
#include "app/euler_controls.h"
#include "app/export_action.h"
#include "app/help_window.h"
#include "app/holder_controls.h"
#include "app/intensity_controls.h"
#include "app/measure_controls.h"
#include "app/orientation_controls.h"
#include "app/parameter_entry.h"
#include "app/picking_controls.h"
#include "app/picture_currency.h"
#include "app/pole_menu.h"
#include "app/print_action.h"
#include "app/printer_controls.h"
#include "app/rotation_controls.h"
#include "app/second_crystal_controls.h"
#include "app/session_controls.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/symmetry_controls.h"
#include "app/table_export.h"
#include "app/wulff_controls.h"
#include "app/zoom_controls.h"

namespace kyrenite {

void attach_controllers(StereogramForm& window, WindowState& held, AttachedControllers& attached) {
  attached.shown_direction = new ShownDirection(window, held);
  attached.entry = new ParameterEntry(window, held);
  attached.crystal = new CrystalControls(window);
  // The crystal controls must exist before the parameter entry can be told to confirm the space
  // group through them.
  attached.entry->confirm_space_group_with(*attached.crystal);
  new WulffControls(window);
  new RotationControls(window);
  new PickingControls(window);
  new DragControls(window);
  new OrientationControls(window);
  new EulerControls(window);
  new MeasureControls(window);
  new PrinterControls(window);
  new PrintAction(window);
  new ExportAction(window);
  new TableExport(window);
  new ZoomControls(window);
  new HelpAction(window);
  new PictureCurrency(window);
  // ControlTips names the controls as soon as it is made, so the layout's controls must already be
  // in place when this runs.
  new ControlTips(window);
  new SessionControls(window);
  // The later tools, in the dock beside the window, and the marks' own menu they add to.
  new PoleMenu(window);
  new HolderControls(window);
  new SecondCrystalControls(window);
  new IntensityControls(window);
  new ConeControls(window);
  new DataControls(window);
  new SymmetryControls(window);
}

}  // namespace kyrenite
