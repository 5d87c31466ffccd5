/*
 * Builds the symmetry lines of the hover readout from the inputs the picture was drawn with. The
 * cursor's twips are mapped back to map coordinates and the pick reach is rescaled into map units.
 * The nearest axis or mirror is then looked up, and a plane pole adds its form's multiplicity. The
 * point group is computed once for both lines.
 */
#include "app/symmetry_hover.h"

#include <QCoreApplication>

#include "crystal/point_group.h"
#include "geometry/projection_frame.h"
#include "model/constants.h"
#include "projection/hkl_form.h"
#include "projection/plot_coordinates.h"
#include "projection/symmetry_view.h"

namespace kyrenite {
namespace {

// Uses SymmetryControls' context, so these texts share that class's translations.
QString tr(const char* source) {
  return QCoreApplication::translate("kyrenite::SymmetryControls", source);
}

// The delimiters mark the kind: [u v w] for an axis, (h k l) for a mirror normal, {h k l} for a
// form.
QString written(const IndexTriple& t, char open, char close) {
  return QString("%1%2 %3 %4%5").arg(open).arg(t[0]).arg(t[1]).arg(t[2]).arg(close);
}

QString element_text(const SymmetryElements& e, const ElementAt& at) {
  // When an element record names both an axis and a mirror, the axis wins.
  if (at.axis) {
    const SymmetryAxis& a = e.axes[*at.axis];
    QString text = tr("%1 回回転軸 %2").arg(a.order).arg(written(a.axis, '[', ']'));
    if (a.rotoinversion != 0) text += tr("（回反 %1）").arg(a.rotoinversion);
    return text;
  }
  if (at.mirror) return tr("鏡映面 %1").arg(written(e.mirrors[*at.mirror].normal, '(', ')'));
  return {};
}

}  // namespace

QString symmetry_hover_text(const ProjectionInputs& drawn, const std::optional<IndexedVector>& mark,
                            double x_twips, double y_twips, double reach_twips) {
  if (!drawn.symmetry && !drawn.family) return {};
  const PointGroup group = point_group_of(drawn.space_group, drawn.cell);
  QStringList lines;
  if (drawn.symmetry) {
    const ViewFrame frame = build_view_frame(drawn);
    const SymmetryElements elements = symmetry_elements(group, frame.real);
    const MapPoint p{逆座標変換x(drawn.map_diameter, x_twips),
                     逆座標変換y(drawn.map_diameter, y_twips)};
    // Dividing by what radius 1 becomes on the display converts the reach from twips into map
    // units.
    const double reach = reach_twips / 座標変換r(display_placement(drawn.map_diameter), 1);
    const QString element = element_text(
        elements,
        symmetry_element_at(elements, frame, drawn.projection, drawn.hemisphere, p, reach));
    if (!element.isEmpty()) lines << element;
  }
  // The form line needs only a plane pole, so it also appears when just a family is drawn.
  if (mark && mark->kind == DirectionKind::plane) {
    const IndexTriple hkl{static_cast<int>(mark->index[0]), static_cast<int>(mark->index[1]),
                          static_cast<int>(mark->index[2])};
    lines << tr("面族 %1：多重度 %2").arg(written(hkl, '{', '}')).arg(hkl_form(group, hkl).size());
  }
  return lines.join('\n');
}

}  // namespace kyrenite
