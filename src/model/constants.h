#pragma once

namespace kyrenite {

// The value of pi every drawing uses, a few units off in the eighth digit: the pictures keep it.
// Measurements use the true pi (std::numbers::pi).
inline constexpr double kDrawingPi = 3.14159255897932;

// Twips: 1440 to the inch, 20 to the point.
inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kTwipsPerPoint = 20;

// The map: the primitive circle has this radius in map units.
inline constexpr double kPrimitiveRadius = 100;
// Twips per map unit and centimetre of map diameter, on the canvas and on paper.
inline constexpr double kDisplayScale = 2;
inline constexpr double kPrinterScale = 2.81;

// The canvas PictureStereo in twips, and the map centre on it.
inline constexpr double kCanvasWidth = 9255;
inline constexpr double kCanvasHeight = 8295;
inline constexpr double kDisplayCentreX = 4500;
inline constexpr double kDisplayCentreY = 4050;

// The main window's own surface, and an A4 page, in twips. The window is a row taller than its
// first layout, for the crystal controls under the readout.
inline constexpr double kWindowWidth = 10275;
inline constexpr double kWindowHeight = 12115 + 420;
inline constexpr double kA4Width = 11906;
inline constexpr double kA4Height = 16838;
// A page is laid out from the corner of its printable area. A file has no printer to say where
// that is, so it keeps the margin most printers need: 14 points, about 5 mm (whole points, which a
// PDF's page layout keeps exactly).
inline constexpr double kPageMargin = 280;
inline constexpr double kA4PrintableWidth = kA4Width - 2 * kPageMargin;
inline constexpr double kA4PrintableHeight = kA4Height - 2 * kPageMargin;

}  // namespace kyrenite
