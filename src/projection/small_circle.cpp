#include "projection/small_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/constants.h"

namespace kyrenite {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Chains start from this many points a turn and are refined where a chord strays too far.
constexpr int kStepsPerTurn = 64;
constexpr int kMaxRefinement = 20;

double turn_of(double angle) {
  const double a = std::fmod(angle, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// The cone's points p cos ψ + (u cos t + w sin t) sin ψ, with u, w completing the unit pole p.
struct ConeFrame {
  Vec3 p, u, w;
  double cos_psi = 0, sin_psi = 0;

  ConeFrame(const Vec3& pole, double psi)
      : p(pole.normalized()), cos_psi(std::cos(psi)), sin_psi(std::sin(psi)) {
    // The axis least along the pole gives the best-conditioned perpendicular.
    const double ax = std::fabs(p.x), ay = std::fabs(p.y), az = std::fabs(p.z);
    const Vec3 other = ax <= ay && ax <= az ? Vec3{1, 0, 0}
                       : ay <= az           ? Vec3{0, 1, 0}
                                            : Vec3{0, 0, 1};
    u = p.cross(other).normalized();
    w = p.cross(u);
  }

  Vec3 at(double t) const { return p * cos_psi + (u * std::cos(t) + w * std::sin(t)) * sin_psi; }
};

// A stretch of the cone's parameter on one side of the primitive's plane.
struct Span {
  double from = 0, to = 0;
  bool far = false;
  bool whole() const { return to - from >= kTwoPi; }
};

// The view axis is the first one and the near side has x < 0: x(t) = C + M cos(t − φ), positive
// where |t − φ| < α.
std::vector<Span> spans_of(const ConeFrame& cone) {
  const double C = cone.cos_psi * cone.p.x;
  const double A = cone.sin_psi * cone.u.x, B = cone.sin_psi * cone.w.x;
  const double M = std::hypot(A, B);
  // A cone that at most touches the plane lies on one side; one lying in it is the primitive.
  if (M <= std::fabs(C)) return {{0, kTwoPi, C > 0}};
  const double phi = std::atan2(B, A);
  const double alpha = std::acos(-C / M);
  return {{phi - alpha, phi + alpha, true}, {phi + alpha, phi - alpha + kTwoPi, false}};
}

// The map point of a unit direction: the near side seen from the centre's antipode, the far side
// as the point reflection of its opposite's point, as every lower pole is placed.
MapPoint map_of(ProjectionKind projection, const Vec3& v, bool lower) {
  const double d = lower ? 1 + v.x : 1 - v.x;
  const double scale =
      kPrimitiveRadius / (projection == ProjectionKind::stereographic ? d : std::sqrt(d));
  return {v.z * scale, v.y * scale};
}

double distance_to_chord(const MapPoint& p, const MapPoint& a, const MapPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double s = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  s = std::clamp(s, 0.0, 1.0);
  return std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy));
}

class PieceMaker {
 public:
  PieceMaker(ProjectionKind projection, const ConeFrame& cone, double psi, double tolerance)
      : projection_(projection), cone_(cone), psi_(psi), tolerance_(tolerance) {}

  CirclePiece piece(const Span& span) const {
    CirclePiece made = projection_ == ProjectionKind::stereographic ? exact(span) : chain(span);
    made.lower = span.far;
    return made;
  }

 private:
  MapPoint point(double t, bool lower) const { return map_of(projection_, cone_.at(t), lower); }

  // The lower map shows v where the upper map would show v mirrored in the primitive's plane, so
  // its circle is the upper circle of the mirrored pole.
  CirclePiece exact(const Span& span) const {
    const Vec3 q{span.far ? -cone_.p.x : cone_.p.x, cone_.p.y, cone_.p.z};
    const double theta = std::acos(std::clamp(-q.x, -1.0, 1.0));
    const double side = std::hypot(q.z, q.y);
    const MapPoint towards = side > 0 ? MapPoint{q.z / side, q.y / side} : MapPoint{1, 0};
    const EqualAngleCircle circle = equal_angle_circle(theta, psi_);
    CirclePiece made;
    made.centre = {kPrimitiveRadius * circle.centre * towards.x,
                   kPrimitiveRadius * circle.centre * towards.y};
    made.radius = kPrimitiveRadius * std::fabs(circle.radius);
    const MapPoint a = point(span.from, span.far), b = point(span.to, span.far);
    // A cone that only grazes the primitive leaves a gap no wider than the tolerance.
    const bool grazing =
        span.to - span.from > std::numbers::pi && std::hypot(b.x - a.x, b.y - a.y) <= tolerance_;
    if (span.whole() || grazing) {
      made.kind = CirclePiece::Kind::circle;
      return made;
    }
    const MapPoint mid = point((span.from + span.to) / 2, span.far);
    const double chord2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    // So large a circle strays from its chord by less than the tolerance: a straight line.
    if (!std::isfinite(made.radius) || !std::isfinite(made.centre.x) ||
        !std::isfinite(made.centre.y) || chord2 / (8 * made.radius) < tolerance_) {
      made.kind = CirclePiece::Kind::line;
      made.points = {a, b};
      return made;
    }
    const auto angle = [&](const MapPoint& m) {
      return turn_of(std::atan2(m.y - made.centre.y, m.x - made.centre.x));
    };
    const double from = angle(a), to = angle(b);
    const bool counter_clockwise = turn_of(angle(mid) - from) < turn_of(to - from);
    made.kind = CirclePiece::Kind::arc;
    made.start = counter_clockwise ? from : to;
    made.end = counter_clockwise ? to : from;
    return made;
  }

  CirclePiece chain(const Span& span) const {
    CirclePiece made;
    const int steps =
        std::max(8, static_cast<int>(std::ceil(kStepsPerTurn * (span.to - span.from) / kTwoPi)));
    MapPoint previous = point(span.from, span.far);
    made.points.push_back(previous);
    for (int s = 1; s <= steps; ++s) {
      const double t0 = span.from + (span.to - span.from) * (s - 1) / steps;
      const double t1 = span.from + (span.to - span.from) * s / steps;
      const MapPoint next = point(t1, span.far);
      refine(t0, previous, t1, next, span.far, 0, made.points);
      previous = next;
    }
    return made;
  }

  // Adds the points after p0 up to p1, halving the step while the curve's middle strays from the
  // chord by more than the tolerance.
  void refine(double t0, const MapPoint& p0, double t1, const MapPoint& p1, bool lower, int depth,
              std::vector<MapPoint>& points) const {
    const double tm = (t0 + t1) / 2;
    const MapPoint pm = point(tm, lower);
    if (depth < kMaxRefinement && distance_to_chord(pm, p0, p1) > tolerance_) {
      refine(t0, p0, tm, pm, lower, depth + 1, points);
      refine(tm, pm, t1, p1, lower, depth + 1, points);
      return;
    }
    points.push_back(p1);
  }

  ProjectionKind projection_;
  const ConeFrame& cone_;
  double psi_;
  double tolerance_;
};

bool shown(const Span& span, Hemisphere hemisphere) {
  switch (hemisphere) {
    case Hemisphere::upper:
      return !span.far;
    case Hemisphere::lower:
      return span.far;
    case Hemisphere::both:
      break;
  }
  return true;
}

}  // namespace

EqualAngleCircle equal_angle_circle(double theta, double psi) {
  const double sum = std::cos(theta) + std::cos(psi);
  return {std::sin(theta) / sum, std::sin(psi) / sum};
}

std::vector<CirclePiece> small_circle(ProjectionKind projection, Hemisphere hemisphere,
                                      const Vec3& pole, double psi, double tolerance) {
  std::vector<CirclePiece> pieces;
  const double length = pole.length();
  if (!(length > 0) || !std::isfinite(length) || !(psi > 0 && psi < std::numbers::pi)) {
    return pieces;
  }
  const ConeFrame cone(pole, psi);
  const PieceMaker maker(projection, cone, psi, tolerance);
  for (const Span& span : spans_of(cone)) {
    if (shown(span, hemisphere)) pieces.push_back(maker.piece(span));
  }
  return pieces;
}

}  // namespace kyrenite
