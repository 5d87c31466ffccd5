/*
 * Draws the symmetry elements of the point group taken from the space group and cell, and the
 * rings of an index family, on any Target. A fresh view frame is built from the inputs and shared
 * by both parts, and KeptSurfaceState holds the surface state for the whole call. Mirrors, axis
 * glyphs and the note come first, then the family's rings, each under its own role.
 */
#include "scene/symmetry_overlay.h"

#include <string>

#include "crystal/point_group.h"
#include "geometry/projection_frame.h"
#include "model/constants.h"
#include "projection/hkl_form.h"
#include "projection/projections.h"
#include "projection/symmetry_view.h"

namespace kyrenite {
namespace {

// Sizes in twips on the canvas; the page scales them as it scales the map.
constexpr double kGlyphSize = 170;
constexpr double kFamilyRing = 55;
constexpr int kMirrorWidth = 3;
constexpr int kFamilyWidth = 2;
constexpr int kTraceSegments = 120;
constexpr double kNoteFontSize = 9;
// The DrawStyle value given to family rings on the lower hemisphere when both hemispheres are
// drawn.
constexpr int kDashed = 2;

// The placement's factor relative to kDisplayScale, so glyphs and rings grow or shrink with the
// map's scale.
double scale_of(const Placement& placement) { return placement.factor / kDisplayScale; }

void draw_chain(const Target& target, const std::vector<MapPoint>& points) {
  const Placement& p = target.placement;
  for (std::size_t s = 1; s < points.size(); ++s) {
    target.surface.Line(座標変換x(p, points[s - 1].x), 座標変換y(p, points[s - 1].y),
                        座標変換x(p, points[s].x), 座標変換y(p, points[s].y));
  }
}

void draw_note(const Target& target, const PointGroup& group) {
  const Placement& p = target.placement;
  Surface& s = target.surface;
  const double radius = 座標変換r(p, kPrimitiveRadius);
  s.FontSize = kNoteFontSize;
  // The note starts at the top-left corner of the square around the primitive, one radius left of
  // and above its centre.
  s.CurrentX = p.centre_x - radius;
  s.CurrentY = p.centre_y - radius;
  const std::string lattice = group.from_lattice ? "  (the lattice's: no space group)" : "";
  s.Print({{"point group " + group.symbol + lattice, '\n'}});
}

void draw_elements(const Target& target, const ProjectionInputs& inputs, const ViewFrame& frame) {
  const PointGroup group = point_group_of(inputs.space_group, inputs.cell);
  const SymmetryElements elements = symmetry_elements(group, frame.real);
  Surface& s = target.surface;
  s.ForeColor = kSymmetryColor;
  s.DrawStyle = 0;
  {
    const InRole as_mirror(s, Role::mirror);
    s.DrawWidth = kMirrorWidth;
    for (const MirrorPlane& m : elements.mirrors) {
      const Vec3 normal = turn_into_view(frame.rotation, frame.turn, m.direction);
      draw_chain(target,
                 mirror_trace(normal, inputs.projection, inputs.hemisphere, kTraceSegments));
    }
  }
  const InRole as_symmetry(s, Role::symmetry);
  s.DrawWidth = 1;
  const Placement& p = target.placement;
  for (const PlacedAxis& a : place_axes(elements, frame, inputs.projection, inputs.hemisphere)) {
    // place_axes gives each placement an index into elements.axes, whose order and rotoinversion
    // choose the glyph.
    const SymmetryAxis& axis = elements.axes[a.axis];
    s.Symbol({座標変換x(p, a.p.x), 座標変換y(p, a.p.y), kGlyphSize * scale_of(p), a.angle,
              axis.order, axis.rotoinversion});
  }
  draw_note(target, group);
}

void draw_family(const Target& target, const ProjectionInputs& inputs, const ViewFrame& frame) {
  const PointGroup group = point_group_of(inputs.space_group, inputs.cell);
  Surface& s = target.surface;
  const InRole as_family(s, Role::family);
  s.ForeColor = kFamilyColor;
  s.DrawWidth = kFamilyWidth;
  const Placement& p = target.placement;
  for (const IndexTriple& hkl : hkl_form(group, *inputs.family)) {
    const Vec3 v = frame.turned_reciprocal.combine(hkl[0], hkl[1], hkl[2]);
    const auto placed = place(inputs.projection, inputs.hemisphere, v);
    // An empty placement is a member that is not on a shown hemisphere, and it gets no ring.
    if (!placed) continue;
    s.DrawStyle = placed->lower && inputs.hemisphere == Hemisphere::both ? kDashed : 0;
    s.Circle(座標変換x(p, placed->p.x), 座標変換y(p, placed->p.y), kFamilyRing * scale_of(p));
  }
}

}  // namespace

void draw_symmetry_overlay(const Target& target, const ProjectionInputs& inputs) {
  if (!inputs.symmetry && !inputs.family) return;
  const KeptSurfaceState kept(target.surface);
  const ViewFrame frame = build_view_frame(inputs);
  if (inputs.symmetry) draw_elements(target, inputs, frame);
  if (inputs.family) draw_family(target, inputs, frame);
}

}  // namespace kyrenite
