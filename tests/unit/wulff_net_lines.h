#pragma once

// Reads a drawn Wulff net back from a display list: every arc, chain of segments, axis line and
// circle becomes one net line with the meridian's longitude or the parallel's latitude it shows.

#include <cmath>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/display_list.h"

namespace kyrenite::testing {

// Where the net was drawn: its centre and twips per plane unit.
struct NetFrame {
  double cx, cy, scale;
  double primitive() const { return 100 * scale; }
};

inline NetFrame display_frame(double map_d) { return {4500, 4050, 2 * map_d}; }
inline NetFrame printer_frame(double map_d, double x, double y) { return {x, y, 2.81 * map_d}; }

enum class Family { axis_line, meridian, parallel, circle, unknown };

struct NetLine {
  Family family = Family::unknown;
  int angle = 0;     // signed longitude of a meridian or latitude of a parallel, degrees
  bool arc = false;  // one arc rather than a chain of segments
  int segments = 0;  // lines of the chain
  int color = 0, width = 0, style = 0;
  double radius = 0;      // circles and arcs
  std::size_t first = 0;  // index of its first display item
};

struct LatLong {
  double theta, lambda;
};

// Inverse stereographic projection of an output point onto the net's graticule, in the degrees
// of the program's own pi.
inline LatLong lat_long(const NetFrame& f, double x, double y) {
  const double py = (x - f.cx) / f.scale;
  const double pz = (f.cy - y) / f.scale;
  const double rho2 = py * py + pz * pz;
  const double k = 2 * 10000 / (rho2 + 10000);
  const double u1 = (rho2 - 10000) / (rho2 + 10000);
  const double deg = 180 / kDrawingPi;
  return {std::asin(std::fmin(1, std::fmax(-1, k * pz / 100))) * deg,
          std::atan2(k * py / 100, -u1) * deg};
}

// The whole degree an angle stands for; -1000 when it is not within 1e-6 of one.
inline int whole_degrees(double a) {
  const double r = std::round(a);
  return std::abs(a - r) < 1e-6 ? static_cast<int>(r) : -1000;
}

inline NetLine classify_line(const NetFrame& f, const DisplayItem& it) {
  NetLine line;
  const double length = std::hypot(it.x2 - it.x1, it.y2 - it.y1);
  const double mid_x = (it.x1 + it.x2) / 2, mid_y = (it.y1 + it.y2) / 2;
  if (std::abs(length - 2 * f.primitive()) < 1e-6 &&
      std::hypot(mid_x - f.cx, mid_y - f.cy) < 1e-6) {
    line.family = Family::axis_line;
    return line;
  }
  const LatLong a = lat_long(f, it.x1, it.y1);
  const LatLong b = lat_long(f, it.x2, it.y2);
  if (std::abs(a.theta - b.theta) < 1e-6) {
    line.family = Family::parallel;
    line.angle = whole_degrees(a.theta);
  } else {
    line.family = Family::meridian;
    line.angle = whole_degrees(std::abs(a.theta) > 89.99 ? b.lambda : a.lambda);
  }
  line.segments = 1;
  return line;
}

inline NetLine classify_arc(const NetFrame& f, const DisplayItem& it) {
  NetLine line;
  line.arc = true;
  line.radius = it.r;
  if (std::abs(it.y1 - f.cy) < 1e-6) {
    const double x = std::abs(it.x1 + it.r - f.cx) <= f.primitive() ? it.x1 + it.r : it.x1 - it.r;
    line.family = Family::meridian;
    line.angle = whole_degrees(2 * std::atan((x - f.cx) / f.scale / 100) * 180 / kDrawingPi);
  } else if (std::abs(it.x1 - f.cx) < 1e-6) {
    const double y = std::abs(it.y1 + it.r - f.cy) <= f.primitive() ? it.y1 + it.r : it.y1 - it.r;
    line.family = Family::parallel;
    line.angle = whole_degrees(2 * std::atan((f.cy - y) / f.scale / 100) * 180 / kDrawingPi);
  }
  return line;
}

inline bool same_chain(const NetLine& a, const NetLine& b) {
  return !a.arc && !b.arc && a.segments > 0 && b.segments > 0 && a.family == b.family &&
         a.angle == b.angle && a.color == b.color && a.width == b.width && a.style == b.style;
}

// The net lines in drawing order; consecutive segments of one line and pen form one chain.
inline std::vector<NetLine> net_lines(const NetFrame& f, const std::vector<DisplayItem>& items) {
  std::vector<NetLine> lines;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DisplayItem& it = items[i];
    NetLine line;
    if (it.kind == DisplayItem::Kind::line) line = classify_line(f, it);
    if (it.kind == DisplayItem::Kind::arc) line = classify_arc(f, it);
    if (it.kind == DisplayItem::Kind::circle) {
      line.family = Family::circle;
      line.radius = it.r;
    }
    if (it.kind == DisplayItem::Kind::text) continue;
    line.color = it.color;
    line.width = it.width;
    line.style = it.style;
    line.first = i;
    if (!lines.empty() && same_chain(lines.back(), line)) {
      ++lines.back().segments;
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

inline std::vector<NetLine> of_family(const std::vector<NetLine>& lines, Family family, int color) {
  std::vector<NetLine> out;
  for (const NetLine& l : lines) {
    if (l.family == family && l.color == color) out.push_back(l);
  }
  return out;
}

inline std::vector<int> angles(const std::vector<NetLine>& lines) {
  std::vector<int> out;
  for (const NetLine& l : lines) out.push_back(l.angle);
  return out;
}

// from, from + step, ... up to to, followed by the same with the sign turned.
inline std::vector<int> both_sides(int from, int step, int to) {
  std::vector<int> out;
  for (int sign : {1, -1}) {
    for (int a = from; a <= to; a += step) out.push_back(sign * a);
  }
  return out;
}

}  // namespace kyrenite::testing
