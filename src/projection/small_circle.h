#pragma once

#include <vector>

#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// Where the equal-angle image of a small circle lies, for a pole at `theta` from the map centre
// and a half-angle `psi` (radians), in units of the primitive radius along the pole's side: a
// circle of centre R sin θ / (cos θ + cos ψ) and signed radius R sin ψ / (cos θ + cos ψ). A
// negative radius says inside and outside swap (the pole's side lies outside the circle); a zero
// sum makes the circle a straight line, where neither is finite.
struct EqualAngleCircle {
  double centre = 0;
  double radius = 0;
};
EqualAngleCircle equal_angle_circle(double theta, double psi);

// One drawn piece of a small circle, in map units: a whole circle, an arc counter-clockwise from
// start to end (radians, as seen), a straight segment, or a chain of points. A lower piece shows
// the far side of the sphere, seen through the upper pole.
struct CirclePiece {
  enum class Kind { circle, arc, line, chain };
  Kind kind = Kind::chain;
  MapPoint centre;
  double radius = 0;
  double start = 0, end = 0;
  std::vector<MapPoint> points;  // line: its two ends; chain: every point in order
  bool lower = false;
};

// The small circle of every direction at `psi` (radians, strictly between 0 and π) from the
// view-frame vector `pole`, drawn on the hemisphere chosen: clipped at the primitive, the far
// side's part on the lower map when both are drawn. Equal-angle pieces are exact circles, arcs or
// lines; equal-area ones are chains whose chords stray at most `tolerance` map units from the
// curve. Nothing for a zero pole or an angle outside the range.
std::vector<CirclePiece> small_circle(ProjectionKind projection, Hemisphere hemisphere,
                                      const Vec3& pole, double psi, double tolerance);

}  // namespace kyrenite
