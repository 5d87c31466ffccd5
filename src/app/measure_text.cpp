/*
 * Turns hovered or selected marks into the text shown by tooltips and the measuring readout.
 * Indices are written by written_indices, with the four-index form appended on hexagonal cells.
 * Angles are given in degrees to two decimals, lengths and spacings to four. Every phrase goes
 * through QCoreApplication::translate in the "measure" context, its source marked with
 * QT_TRANSLATE_NOOP so it is collected for translation. selection_readout measures within one cell
 * through measure(); crossed_readout instead takes ready vectors from its caller and only works
 * out their angle.
 */
#include "app/measure_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

#include "geometry/four_index.h"
#include "geometry/written_indices.h"

namespace kyrenite {
namespace {

std::string fixed(double value, int decimals) {
  char text[64];
  // snprintf truncates to the buffer rather than overrunning it; fixed(2.5, 2) gives "2.50".
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A phrase in the window's language.
std::string phrase(const char* japanese) {
  return QCoreApplication::translate("measure", japanese).toStdString();
}

// For example, 54.7356 becomes "54.74°".
std::string degrees(double value) { return fixed(value, 2) + "°"; }

std::string written(DirectionKind kind, const Indices& index, bool hexagonal) {
  std::string text = written_indices(kind, index);
  if (!hexagonal) return text;
  // On a hexagonal cell the three-index text is followed by two spaces and the four-index form,
  // converted as a plane or as a direction according to the kind.
  const FourIndices four =
      kind == DirectionKind::plane ? plane_to_four(index) : direction_to_four(index);
  return text + "  " + written_indices(kind, four);
}

Vec3 as_vector(const Indices& index) {
  return Vec3(static_cast<double>(index[0]), static_cast<double>(index[1]),
              static_cast<double>(index[2]));
}

std::string common_line(const IndexedVector& first, const Measurement& m, bool hexagonal) {
  // For two planes the shared element is a zone axis and for two directions a plane, so the label
  // and the kind used to write m.common are swapped; no common element means the two are parallel.
  const bool planes = first.kind == DirectionKind::plane;
  const std::string label = planes ? phrase(QT_TRANSLATE_NOOP("measure", "共通の晶帯軸 "))
                                   : phrase(QT_TRANSLATE_NOOP("measure", "共通の面 "));
  if (!m.common) return label + phrase(QT_TRANSLATE_NOOP("measure", "なし（平行）"));
  return label + written(planes ? DirectionKind::axis : DirectionKind::plane, *m.common, hexagonal);
}

// Crystal A's mark or crystal B's, with its variant.
std::string crystal_mark_name(const MarkSelection& selection, std::size_t i, bool hexagonal_a,
                              bool hexagonal_b) {
  const int variant = selection.variant(i);
  const IndexedVector& mark = selection.marks()[i];
  // Variant 0 marks crystal A, named in A's cell type; any other variant is B's, named in B's cell
  // type with the variant number after it.
  if (variant == 0) return "A " + mark_name(mark, hexagonal_a);
  return "B " + mark_name(mark, hexagonal_b) +
         phrase(QT_TRANSLATE_NOOP("measure", "（バリアント ")) + std::to_string(variant) +
         phrase(QT_TRANSLATE_NOOP("measure", "）"));
}

// Between 0 and 180 degrees; none for a zero vector.
std::optional<double> angle_between(const Vec3& a, const Vec3& b) {
  const double lengths = a.length() * b.length();
  // The negated comparison also rejects a NaN product. Clamping stops rounding just past ±1 from
  // making acos return NaN. For example, (1,0,0) and (1,1,0) give a cosine of 0.7071 and an angle
  // of 45°.
  if (!(lengths > 0)) return std::nullopt;
  const double cosine = std::clamp(a.dot(b) / lengths, -1.0, 1.0);
  return std::acos(cosine) * 180 / std::numbers::pi;
}

// The angle of two marks, or of a plane's normal and a direction with the plane's own angle.
std::string angle_lines(const std::string& first, const std::string& second,
                        DirectionKind first_kind, DirectionKind second_kind, double angle_deg) {
  // Two marks of one kind share a single angle line.
  if (first_kind == second_kind) {
    return first + phrase(QT_TRANSLATE_NOOP("measure", " と ")) + second +
           phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) + degrees(angle_deg);
  }
  // The plane itself lies 90° from its normal.
  const bool plane_first = first_kind == DirectionKind::plane;
  const std::string& plane = plane_first ? first : second;
  const std::string& direction = plane_first ? second : first;
  const std::string normal_line = phrase(QT_TRANSLATE_NOOP("measure", "法線 ")) + plane +
                                  phrase(QT_TRANSLATE_NOOP("measure", " と方向 ")) + direction +
                                  phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) +
                                  degrees(angle_deg);
  // The plane's angle to the direction is |90 − the normal's angle|; a normal 30° from the
  // direction puts the plane at 60°.
  const std::string plane_line = phrase(QT_TRANSLATE_NOOP("measure", "面 ")) + plane +
                                 phrase(QT_TRANSLATE_NOOP("measure", " と方向 ")) + direction +
                                 phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) +
                                 degrees(std::fabs(90 - angle_deg));
  return normal_line + "\n" + plane_line;
}

}  // namespace

std::string mark_name(const IndexedVector& v, bool hexagonal) {
  return written(v.kind, v.index, hexagonal);
}

std::string mark_description(const MetricCell& cell, bool hexagonal, const IndexedVector& mark,
                             const LatticeVector& centre) {
  const Vec3 index = as_vector(mark.index);
  std::string text = mark_name(mark, hexagonal);
  // The angle line is left out when angle_deg gives none, and the spacing line when d_spacing
  // gives none; a direction always gets a length line.
  if (const auto angle = cell.angle_deg({mark.kind, index}, centre)) {
    text += "\n" + phrase(QT_TRANSLATE_NOOP("measure", "中心方向から ")) + degrees(*angle);
  }
  if (mark.kind == DirectionKind::plane) {
    if (const auto d = cell.d_spacing(index))
      text += "\n" + phrase(QT_TRANSLATE_NOOP("measure", "面間隔 d = ")) + fixed(*d, 4);
  } else {
    text += "\n" + phrase(QT_TRANSLATE_NOOP("measure", "長さ ")) + fixed(cell.length(index), 4);
  }
  return text;
}

std::string selection_readout(const MetricCell& cell, bool hexagonal,
                              const MarkSelection& selection) {
  const auto& marks = selection.marks();
  // Only the first two marks are read. One mark gives its name and a prompt to pick another. If
  // measure gives nothing, only the two names are shown. The common-zone line is added only when
  // both marks are of one kind.
  if (marks.empty()) return {};
  const std::string first = mark_name(marks[0], hexagonal);
  if (marks.size() == 1)
    return first + "\n" +
           phrase(QT_TRANSLATE_NOOP("measure", "Ctrl+クリックでもう一つ選ぶと角度を測ります"));
  const std::string second = mark_name(marks[1], hexagonal);
  const auto m = measure(cell, marks[0], marks[1]);
  if (!m) return first + "\n" + second;
  if (marks[0].kind == marks[1].kind) {
    return angle_lines(first, second, marks[0].kind, marks[1].kind, m->angle_deg) + "\n" +
           common_line(marks[0], *m, hexagonal);
  }
  return angle_lines(first, second, marks[0].kind, marks[1].kind, m->angle_deg);
}

std::string crossed_readout(const MarkSelection& selection, bool hexagonal_a, bool hexagonal_b,
                            const std::vector<Vec3>& vectors) {
  const auto& marks = selection.marks();
  if (marks.empty()) return {};
  const std::string first = crystal_mark_name(selection, 0, hexagonal_a, hexagonal_b);
  if (marks.size() == 1)
    return first + "\n" +
           phrase(QT_TRANSLATE_NOOP("measure", "Ctrl+クリックでもう一つ選ぶと角度を測ります"));
  const std::string second = crystal_mark_name(selection, 1, hexagonal_a, hexagonal_b);
  // The angle comes only from exactly two supplied vectors; any other count, or a zero vector,
  // leaves just the two names.
  const auto angle =
      vectors.size() == 2 ? angle_between(vectors[0], vectors[1]) : std::optional<double>();
  if (!angle) return first + "\n" + second;
  return angle_lines(first, second, marks[0].kind, marks[1].kind, *angle);
}

}  // namespace kyrenite
