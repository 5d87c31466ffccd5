#include "model/symbol_glyph.h"

#include <cmath>
#include <numbers>

namespace kyrenite {
namespace {

constexpr double kLensWidth = 0.42;   // the lens's half-width, in tips' distances
constexpr double kInnerCircle = 0.3;  // the inversion's circle, in vertex distances
constexpr double kLensCircle = 0.22;  // the same inside a lens, which is narrower
constexpr double kInnerShape = 0.62;  // the filled shape inside an open -4 or -6
constexpr int kArcPoints = 10;
constexpr int kCirclePoints = 20;

// A point at `along` in the glyph's direction and `across` to its left, seen on the page.
MapPoint at(const SymbolGlyph& g, double along, double across) {
  const double c = std::cos(g.angle), s = std::sin(g.angle);
  return {g.x + along * c - across * s, g.y - (along * s + across * c)};
}

GlyphPart polygon(const SymbolGlyph& g, int corners, double r, bool filled) {
  GlyphPart part{{}, filled};
  for (int k = 0; k < corners; ++k) {
    const double t = 2 * std::numbers::pi * k / corners;
    part.points.push_back(at(g, r * std::cos(t), r * std::sin(t)));
  }
  return part;
}

// Two circular arcs through the tips at ±r along the glyph's direction.
GlyphPart lens(const SymbolGlyph& g, double r, bool filled) {
  const double w = kLensWidth * r;
  const double radius = (r * r + w * w) / (2 * w);
  const double half = std::asin(r / radius);
  GlyphPart part{{}, filled};
  for (const double side : {1.0, -1.0}) {
    for (int k = 0; k < kArcPoints; ++k) {
      const double t = -half + 2 * half * k / kArcPoints;
      // The arc's centre lies on the other side of the axis, radius - w from the middle.
      part.points.push_back(
          at(g, side * radius * std::sin(t), side * (radius * std::cos(t) - (radius - w))));
    }
  }
  return part;
}

}  // namespace

std::vector<GlyphPart> glyph_parts(const SymbolGlyph& g) {
  std::vector<GlyphPart> parts;
  // n with -n on one line: the inversion is there too.
  const bool centre = g.rotoinversion == -g.order;
  if (g.order == 2 && g.rotoinversion == -4) {
    parts.push_back(polygon(g, 4, g.r, false));
    parts.push_back(lens(g, kInnerShape * g.r, true));
  } else if (g.order == 3 && g.rotoinversion == -6) {
    parts.push_back(polygon(g, 6, g.r, false));
    parts.push_back(polygon(g, 3, kInnerShape * g.r * 1.25, true));
  } else if (g.order == 2) {
    parts.push_back(lens(g, g.r, true));
  } else if (g.order == 3) {
    parts.push_back(polygon(g, 3, 1.2 * g.r, true));
  } else if (g.order == 4 || g.order == 6) {
    parts.push_back(polygon(g, g.order, g.r, true));
  }
  if (!parts.empty() && centre)
    parts.push_back(polygon(g, kCirclePoints, kInnerCircle * g.r, false));
  return parts;
}

}  // namespace kyrenite
