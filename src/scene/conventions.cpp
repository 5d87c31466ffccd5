#include "scene/conventions.h"

#include <cstdio>

namespace kyrenite {
namespace {

constexpr double kConventionsFontSize = 8;
constexpr const char* kConventionsFont = "ＭＳ Ｐゴシック";
constexpr double kMargin = 120;

std::string index(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value + 0.0);  // + 0.0: no "-0"
  return text;
}

const char* projection_name(ProjectionKind kind) {
  return kind == ProjectionKind::equal_area ? "Equal-area (Lambert azimuthal)"
                                            : "Stereographic (equal-angle)";
}

const char* hemisphere_name(Hemisphere hemisphere) {
  switch (hemisphere) {
    case Hemisphere::upper:
      return "upper hemisphere";
    case Hemisphere::lower:
      return "lower hemisphere";
    case Hemisphere::both:
      break;
  }
  return "both hemispheres (upper filled, lower open)";
}

}  // namespace

std::string conventions_line(const ProjectionInputs& inputs) {
  const bool plane = inputs.direction_kind == DirectionKind::plane;
  const Vec3& d = inputs.direction;
  return std::string(projection_name(inputs.projection)) + ", " +
         hemisphere_name(inputs.hemisphere) + ", centre " + (plane ? "(" : "[") + index(d.x) + " " +
         index(d.y) + " " + index(d.z) + (plane ? ")" : "]");
}

bool has_default_conventions(const ProjectionInputs& inputs) {
  return inputs.projection == ProjectionKind::stereographic &&
         inputs.hemisphere == Hemisphere::upper;
}

void caption_canvas(const DisplayList& canvas, const ProjectionInputs& inputs,
                    DisplayList& picture) {
  picture.append(canvas);
  picture.FontName = kConventionsFont;
  picture.FontSize = kConventionsFontSize;
  picture.ForeColor = 0;
  picture.CurrentX = kMargin;
  picture.CurrentY = canvas.height() + (kCaptionBand - picture.TextHeight()) / 2;
  picture.Print({PrintItem(conventions_line(inputs), '\n')});
}

}  // namespace kyrenite
