/*
 * Builds the one-line caption that says how the map was projected, in English or Japanese, and
 * prints it in a band below a copy of the canvas for exports. conventions_line joins the
 * projection, the hemisphere and the centre direction. It can add the Bunge Euler angles derived
 * from the view frame, and it adds a note on mark size when pole marks are scaled by |F|.
 * caption_canvas appends the canvas first, then sets the font and pen and prints in role
 * conventions.
 */
#include "scene/conventions.h"

#include <cstdio>

#include "geometry/euler_orientation.h"
#include "geometry/view_orientation.h"

namespace kyrenite {
namespace {

constexpr double kConventionsFontSize = 8;
constexpr const char* kConventionsFont = "ＭＳ Ｐゴシック";
constexpr double kMargin = 120;

// Formats to six significant digits, e.g. 1.0 prints as "1" and 0.3333333 as "0.333333".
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
    // The both case breaks out to the text after the switch, which also serves any value not
    // listed.
    case Hemisphere::both:
      break;
  }
  return ja ? "両半球 (上半球は塗り、下半球は白抜き)"
            : "both hemispheres (upper filled, lower open)";
}

std::string euler_angles(const ProjectionInputs& inputs, bool ja) {
  // The angles come from the orientation matrix of a view frame rebuilt from the inputs, not from
  // a stored Euler triple.
  const EulerAngles e = euler_from_matrix(view_orientation(build_view_frame(inputs)));
  return std::string(ja ? "オイラー角 (Bunge、受動、x ∥ a) " : "Euler (Bunge, passive, x ∥ a) ") +
         index(e.phi1) + " " + index(e.Phi) + " " + index(e.phi2);
}

}  // namespace

std::string conventions_line(const ProjectionInputs& inputs, Language language, bool euler) {
  const bool ja = language == Language::ja;
  // Planes are written in round brackets and directions in square ones, e.g. (1 0 0) against [1 0
  // 0].
  const bool plane = inputs.direction_kind == DirectionKind::plane;
  const Vec3& d = inputs.direction;
  const char* separator = ja ? "、" : ", ";
  const std::string line = std::string(projection_name(inputs.projection, ja)) + separator +
                           hemisphere_name(inputs.hemisphere, ja) + separator +
                           (ja ? "中心 " : "centre ") + (plane ? "(" : "[") + index(d.x) + " " +
                           index(d.y) + " " + index(d.z) + (plane ? ")" : "]");
  // The |F| note is added only when structure factors are on and planes are shown, and it always
  // comes last, after any Euler angles.
  const bool sized = inputs.structure_factors && inputs.shown == ShownKind::planes;
  const std::string scale =
      sized ? separator + std::string(ja ? "印の面積 ∝ |F|" : "mark area ∝ |F|") : std::string();
  return (euler ? line + separator + euler_angles(inputs, ja) : line) + scale;
}

bool has_default_conventions(const ProjectionInputs& inputs) {
  return inputs.projection == ProjectionKind::stereographic &&
         inputs.hemisphere == Hemisphere::upper;
}

void caption_canvas(const DisplayList& canvas, const ProjectionInputs& inputs, DisplayList& picture,
                    Language language, bool euler) {
  picture.append(canvas);
  picture.FontName = kConventionsFont;
  picture.FontSize = kConventionsFontSize;
  picture.ForeColor = 0;
  picture.CurrentX = kMargin;
  // Centres the text vertically in the band: with a 300-twip band and text 180 twips high, the top
  // sits 60 twips below the canvas.
  picture.CurrentY = canvas.height() + (kCaptionBand - picture.TextHeight()) / 2;
  // Everything printed while as_conventions lives is tagged with role conventions.
  const InRole as_conventions(picture, Role::conventions);
  picture.Print({PrintItem(conventions_line(inputs, language, euler), '\n')});
}

}  // namespace kyrenite
