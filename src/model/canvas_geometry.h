#pragma once

namespace kyrenite {

// The canvas PictureStereo in twips, and the map centre on it.
inline constexpr double kCanvasWidth = 9255;
inline constexpr double kCanvasHeight = 8295;
inline constexpr double kDisplayCentreX = 4500;
inline constexpr double kDisplayCentreY = 4050;

}  // namespace kyrenite
