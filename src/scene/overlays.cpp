/*
 * Draws the circle overlays: the user's cones around given poles or directions, and for each pole
 * in the tables the two cones that bound its Kikuchi band. small_circle turns each cone into
 * circle pieces, following the curve to within about one twip on the target. draw_small_circle
 * draws those pieces, dashing the ones on the lower hemisphere when both hemispheres are shown.
 * The surface's colour and style are put back after drawing.
 */
#include "scene/overlays.h"

#include <numbers>

#include "geometry/electron_wavelength.h"
#include "projection/kikuchi_bands.h"

namespace kyrenite {
namespace {

constexpr int kDashed = 2;
// Told apart from the black traces: cones in dark green, Kikuchi bands in navy.
constexpr int kConeColor = 2;
constexpr int kKikuchiColor = 1;
// Converts degrees to radians.
constexpr double kRadian = std::numbers::pi / 180;

// One twip on the target, in map units: how far a chord may stray from its curve.
double twip_on_map(const Placement& placement) {
  // E.g. 2000 twips per map unit gives 0.0005 map units; a scale that is zero or negative falls
  // back to 1.
  const double twips_per_unit = 座標変換r(placement, 1);
  return twips_per_unit > 0 ? 1 / twips_per_unit : 1;
}

void draw_piece(const Target& target, const CirclePiece& piece) {
  const Placement& at = target.placement;
  Surface& dev = target.surface;
  const auto x = [&](const MapPoint& p) { return 座標変換x(at, p.x); };
  const auto y = [&](const MapPoint& p) { return 座標変換y(at, p.y); };
  switch (piece.kind) {
    case CirclePiece::Kind::circle:
      dev.Circle(x(piece.centre), y(piece.centre), 座標変換r(at, piece.radius));
      return;
    case CirclePiece::Kind::arc:
      // An arc passes its start and end angles to Circle along with the centre and radius.
      dev.Circle(x(piece.centre), y(piece.centre), 座標変換r(at, piece.radius), piece.start,
                 piece.end);
      return;
    case CirclePiece::Kind::line:
    // Lines and chains draw each consecutive pair of points, so fewer than two points draws
    // nothing.
    case CirclePiece::Kind::chain:
      for (std::size_t n = 1; n < piece.points.size(); ++n) {
        const MapPoint& a = piece.points[n - 1];
        const MapPoint& b = piece.points[n];
        dev.Line(x(a), y(a), x(b), y(b));
      }
      return;
  }
}

void draw_cone(const Target& target, const ProjectionInputs& inputs, const Vec3& pole, double psi) {
  draw_small_circle(
      target,
      small_circle(inputs.projection, inputs.hemisphere, pole, psi, twip_on_map(target.placement)),
      inputs.hemisphere);
}

}  // namespace

void draw_small_circle(const Target& target, const std::vector<CirclePiece>& pieces,
                       Hemisphere hemisphere) {
  Surface& dev = target.surface;
  // The style on entry is used for upper pieces and is restored at the end.
  const int style = dev.DrawStyle;
  for (const CirclePiece& piece : pieces) {
    dev.DrawStyle = hemisphere == Hemisphere::both && piece.lower ? kDashed : style;
    draw_piece(target, piece);
  }
  dev.DrawStyle = style;
}

void draw_overlays(const Target& target, const ViewFrame& frame, const Tables& tables,
                   const ProjectionInputs& inputs) {
  const Overlays& overlays = inputs.overlays;
  Surface& dev = target.surface;
  const int color = dev.ForeColor;
  if (!overlays.cones.empty()) {
    const InRole as_cone(dev, Role::cone);
    dev.ForeColor = kConeColor;
    for (const Cone& cone : overlays.cones) {
      // Planes take the turned reciprocal basis and directions the turned real one, so the indices
      // combine into a vector in the view.
      const Basis& basis =
          cone.kind == DirectionKind::plane ? frame.turned_reciprocal : frame.turned_real;
      const Vec3& i = cone.indices;
      // Cone angles are given in degrees, e.g. 30 becomes about 0.5236 rad.
      draw_cone(target, inputs, basis.combine(i.x, i.y, i.z), cone.angle * kRadian);
    }
  }
  if (overlays.kikuchi.on) {
    const InRole as_band(dev, Role::kikuchi);
    dev.ForeColor = kKikuchiColor;
    const double wavelength = electron_wavelength(overlays.kikuchi.kilovolts);
    for (const KikuchiBand& band : kikuchi_bands(tables.poles, wavelength)) {
      // The band's edges are two cones about g, at 90° minus and plus the Bragg angle; e.g. a
      // Bragg angle of 0.01 rad gives half-angles of about 1.5608 and 1.5808 rad.
      draw_cone(target, inputs, band.g, std::numbers::pi / 2 - band.bragg);
      draw_cone(target, inputs, band.g, std::numbers::pi / 2 + band.bragg);
    }
  }
  // Only the colour is restored here, because draw_small_circle restores the style for each cone.
  dev.ForeColor = color;
}

}  // namespace kyrenite
