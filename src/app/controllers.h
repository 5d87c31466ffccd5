#pragma once

namespace kyrenite {

class Form1Stereo;

// Connects the handlers of the Wulff net, rotation, picking, printing and export controls; the
// controllers live as children of the window.
void attach_controllers(Form1Stereo& window);

}  // namespace kyrenite
