/*
 * Draws the simple layers of a projected map: the labelled marks, the primitive circle and the
 * centre mark. Each is drawn in its own role so that exports can tell them apart, and both circles
 * are centred on the placement's centre.
 */
#include "scene/layers.h"

#include "projection/labelled_marks.h"

namespace kyrenite {
namespace {

// Radius of the centre mark, in twips.
constexpr double kCentreMarkRadius = 30;

}  // namespace

void draw_marks(const Target& target, const Tables& tables, const ProjectionInputs& inputs) {
  const bool planes = inputs.shown == ShownKind::planes;
  // The role follows what is shown: poles when planes are shown, axes otherwise, each with its
  // matching table and label function.
  const InRole in_role(target.surface, planes ? Role::pole : Role::axis);
  if (planes) {
    draw_labelled_marks(target, tables.poles, inputs, plane_label);
  } else {
    draw_labelled_marks(target, tables.axes, inputs, axis_label);
  }
}

void draw_primitive(const Target& target, double radius) {
  const InRole as_primitive(target.surface, Role::primitive);
  target.surface.Circle(target.placement.centre_x, target.placement.centre_y, radius);
}

void draw_centre(const Target& target) {
  const InRole as_centre(target.surface, Role::centre);
  target.surface.Circle(target.placement.centre_x, target.placement.centre_y, kCentreMarkRadius);
}

}  // namespace kyrenite
