#pragma once

#include <vector>

#include "model/vec.h"

namespace kyrenite {

// A symmetry axis drawn as its glyph, in twips (y downwards): 2 a lens, 3 a triangle, 4 a square,
// 6 a hexagon; a rotoinversion adds a small open circle (the inversion: -3, 4/m, 6/m, 2/m), or
// for -4 and -6 leaves the outer shape open round a filled lens or triangle.
struct SymbolGlyph {
  double x = 0, y = 0;  // the centre
  double r = 0;         // the distance from the centre to a vertex, or to a lens's tip
  double angle = 0;     // radians, counter-clockwise as seen: where a vertex or a tip points
  int order = 0;        // the highest proper rotation of the axis
  int rotoinversion = 0;
};

// One closed outline of a glyph, filled in the pen's colour or in white, and outlined in the pen.
struct GlyphPart {
  std::vector<MapPoint> points;  // twips
  bool filled = true;
};

// The outlines that draw the glyph, from the back to the front; none for an axis of order 1.
std::vector<GlyphPart> glyph_parts(const SymbolGlyph& glyph);

}  // namespace kyrenite
