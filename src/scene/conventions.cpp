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

const char* projection_name(ProjectionKind kind, bool ja) {
  if (kind == ProjectionKind::equal_area) {
    return ja ? "等積投影 (ランベルト正積方位図法)" : "Equal-area (Lambert azimuthal)";
  }
  return ja ? "ステレオ投影 (等角)" : "Stereographic (equal-angle)";
}

const char* hemisphere_name(Hemisphere hemisphere, bool ja) {
  switch (hemisphere) {
    case Hemisphere::upper:
      return ja ? "上半球" : "upper hemisphere";
    case Hemisphere::lower:
      return ja ? "下半球" : "lower hemisphere";
    case Hemisphere::both:
      break;
  }
  return ja ? "両半球 (上半球は塗り、下半球は白抜き)"
            : "both hemispheres (upper filled, lower open)";
}

}  // namespace

std::string conventions_line(const ProjectionInputs& inputs, Language language) {
  const bool ja = language == Language::ja;
  const bool plane = inputs.direction_kind == DirectionKind::plane;
  const Vec3& d = inputs.direction;
  const char* separator = ja ? "、" : ", ";
  return std::string(projection_name(inputs.projection, ja)) + separator +
         hemisphere_name(inputs.hemisphere, ja) + separator + (ja ? "中心 " : "centre ") +
         (plane ? "(" : "[") + index(d.x) + " " + index(d.y) + " " + index(d.z) +
         (plane ? ")" : "]");
}

bool has_default_conventions(const ProjectionInputs& inputs) {
  return inputs.projection == ProjectionKind::stereographic &&
         inputs.hemisphere == Hemisphere::upper;
}

void caption_canvas(const DisplayList& canvas, const ProjectionInputs& inputs, DisplayList& picture,
                    Language language) {
  picture.append(canvas);
  picture.FontName = kConventionsFont;
  picture.FontSize = kConventionsFontSize;
  picture.ForeColor = 0;
  picture.CurrentX = kMargin;
  picture.CurrentY = canvas.height() + (kCaptionBand - picture.TextHeight()) / 2;
  const InRole as_conventions(picture, Role::conventions);
  picture.Print({PrintItem(conventions_line(inputs, language), '\n')});
}

}  // namespace kyrenite
