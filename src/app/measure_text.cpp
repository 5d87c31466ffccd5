#include "app/measure_text.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>

#include "geometry/four_index.h"
#include "geometry/written_indices.h"

namespace kyrenite {
namespace {

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A phrase in the window's language.
std::string phrase(const char* japanese) {
  return QCoreApplication::translate("measure", japanese).toStdString();
}

std::string degrees(double value) { return fixed(value, 2) + "°"; }

std::string written(DirectionKind kind, const Indices& index, bool hexagonal) {
  std::string text = written_indices(kind, index);
  if (!hexagonal) return text;
  const FourIndices four =
      kind == DirectionKind::plane ? plane_to_four(index) : direction_to_four(index);
  return text + "  " + written_indices(kind, four);
}

Vec3 as_vector(const Indices& index) {
  return Vec3(static_cast<double>(index[0]), static_cast<double>(index[1]),
              static_cast<double>(index[2]));
}

std::string common_line(const IndexedVector& first, const Measurement& m, bool hexagonal) {
  const bool planes = first.kind == DirectionKind::plane;
  const std::string label = planes ? phrase(QT_TRANSLATE_NOOP("measure", "共通の晶帯軸 "))
                                   : phrase(QT_TRANSLATE_NOOP("measure", "共通の面 "));
  if (!m.common) return label + phrase(QT_TRANSLATE_NOOP("measure", "なし（平行）"));
  return label + written(planes ? DirectionKind::axis : DirectionKind::plane, *m.common, hexagonal);
}

}  // namespace

std::string mark_name(const IndexedVector& v, bool hexagonal) {
  return written(v.kind, v.index, hexagonal);
}

std::string mark_description(const MetricCell& cell, bool hexagonal, const IndexedVector& mark,
                             const LatticeVector& centre) {
  const Vec3 index = as_vector(mark.index);
  std::string text = mark_name(mark, hexagonal);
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
  if (marks.empty()) return {};
  const std::string first = mark_name(marks[0], hexagonal);
  if (marks.size() == 1)
    return first + "\n" +
           phrase(QT_TRANSLATE_NOOP("measure", "Ctrl+クリックでもう一つ選ぶと角度を測ります"));
  const std::string second = mark_name(marks[1], hexagonal);
  const auto m = measure(cell, marks[0], marks[1]);
  if (!m) return first + "\n" + second;
  if (marks[0].kind == marks[1].kind) {
    return first + phrase(QT_TRANSLATE_NOOP("measure", " と ")) + second +
           phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) + degrees(m->angle_deg) + "\n" +
           common_line(marks[0], *m, hexagonal);
  }
  // The marks are a plane's normal and a direction; the plane itself lies 90° from its normal.
  const bool plane_first = marks[0].kind == DirectionKind::plane;
  const std::string& plane = plane_first ? first : second;
  const std::string& direction = plane_first ? second : first;
  const std::string normal_line = phrase(QT_TRANSLATE_NOOP("measure", "法線 ")) + plane +
                                  phrase(QT_TRANSLATE_NOOP("measure", " と方向 ")) + direction +
                                  phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) +
                                  degrees(m->angle_deg);
  const std::string plane_line = phrase(QT_TRANSLATE_NOOP("measure", "面 ")) + plane +
                                 phrase(QT_TRANSLATE_NOOP("measure", " と方向 ")) + direction +
                                 phrase(QT_TRANSLATE_NOOP("measure", " のなす角 ")) +
                                 degrees(std::fabs(90 - m->angle_deg));
  return normal_line + "\n" + plane_line;
}

}  // namespace kyrenite
