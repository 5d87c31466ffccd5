#include "geometry/input_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "geometry/lattice_basis.h"
#include "geometry/projection_frame.h"
#include "model/text_rules.h"
#include "model/vec.h"

namespace kyrenite {

namespace {

// Below this fraction of a·b·c the volume is rounding noise of the angles: the axes are coplanar.
constexpr double kFlatCell = 1e-6;
// Degrees by which a cell's angles must stay off the flat limits. On those limits the program's own
// pi leaves a sliver of volume (about 5e-4 of a·b·c at 120, 120, 120) instead of none.
constexpr double kFlatAngleTolerance = 1e-6;

struct Named {
  const char* field;
  const char* ja;
  const char* en;
  double value;
};

std::string num(double x) { return number_to_text(x); }

InputProblem problem(const std::string& field, std::string ja, std::string en) {
  return {field, std::move(ja), std::move(en)};
}

std::optional<InputProblem> not_finite(std::initializer_list<Named> inputs) {
  for (const Named& n : inputs) {
    if (!std::isfinite(n.value)) {
      return problem(n.field, std::string(n.ja) + " が有限の数ではありません",
                     std::string(n.en) + " is not a finite number");
    }
  }
  return std::nullopt;
}

// Each input must be finite and obey the rule; the message states the rule after the value.
std::optional<InputProblem> check_each(std::initializer_list<Named> inputs, bool (*obeys)(double),
                                       const char* ja_rule, const char* en_rule) {
  for (const Named& n : inputs) {
    if (auto p = not_finite({n})) return p;
    if (!obeys(n.value)) {
      return problem(n.field, std::string(n.ja) + " = " + num(n.value) + ja_rule,
                     std::string(n.en) + " = " + num(n.value) + en_rule);
    }
  }
  return std::nullopt;
}

bool positive(double x) { return x > 0; }

bool inside_half_turn(double x) { return x > 0 && x < 180; }

// Each angle must be less than the sum of the other two, and all three less than 360 degrees.
bool on_or_past_flat_limit(const Cell& s) {
  const double a = s.alpha, b = s.beta, g = s.gamma;
  const double margin = kFlatAngleTolerance;
  return !(a + b + g < 360 - margin && a < b + g - margin && b < g + a - margin &&
           g < a + b - margin);
}

std::optional<InputProblem> check_lengths(const Cell& s) {
  return check_each({{"a", "格子定数 a", "lattice constant a", s.a},
                     {"b", "格子定数 b", "lattice constant b", s.b},
                     {"c", "格子定数 c", "lattice constant c", s.c}},
                    positive, " は正の値にしてください", " must be greater than 0");
}

std::optional<InputProblem> check_angles(const Cell& s) {
  if (auto p = check_each({{"alpha", "軸角 α", "angle alpha", s.alpha},
                           {"beta", "軸角 β", "angle beta", s.beta},
                           {"gamma", "軸角 γ", "angle gamma", s.gamma}},
                          inside_half_turn, " は 0 より大きく 180 より小さい値にしてください",
                          " must lie strictly between 0 and 180 degrees")) {
    return p;
  }
  if (!(cell_radicand(s) >= 0)) {
    const std::string values = num(s.alpha) + ", " + num(s.beta) + ", " + num(s.gamma);
    return problem("angles",
                   "軸角 α, β, γ = " + values +
                       " では単位胞ができません（どの角も他の二つの和より小さく、"
                       "三つの和は 360 より小さくしてください）",
                   "angles alpha, beta, gamma = " + values +
                       " cannot form a cell: each must be less than the sum of the other two, "
                       "and all three together less than 360 degrees");
  }
  return std::nullopt;
}

bool all_finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

InputProblem cell_out_of_range(const Cell& c) {
  const std::string lengths = num(c.a) + ", " + num(c.b) + ", " + num(c.c);
  return {"cell", "格子定数 a, b, c = " + lengths + " は大きすぎるか小さすぎて計算できません",
          "lattice constants a, b, c = " + lengths + " are too large or too small to compute with"};
}

InputProblem flat_cell(const Cell& c) {
  const std::string angles = num(c.alpha) + ", " + num(c.beta) + ", " + num(c.gamma);
  return problem(
      "volume",
      "単位胞の体積が 0 です（軸角 α, β, γ = " + angles + " では三つの軸が同じ平面にあります）",
      "the cell volume is zero: with angles alpha, beta, gamma = " + angles +
          " the three axes lie in one plane");
}

// Components below 0.00001 count as 0, so a length beyond these bounds leaves its axis (or its
// reciprocal) at zero and nothing to draw.
constexpr double kShortestLength = 1e-5;
constexpr double kLongestLength = 1e5;

std::optional<InputProblem> check_length_range(const Cell& c) {
  for (double length : {c.a, c.b, c.c}) {
    if (length < kShortestLength || length > kLongestLength) {
      const std::string lengths = num(c.a) + ", " + num(c.b) + ", " + num(c.c);
      return problem("cell",
                     "格子定数 a, b, c = " + lengths +
                         " は描けません（どれも 0.00001 から 100000 の間にしてください）",
                     "lattice constants a, b, c = " + lengths +
                         " cannot be drawn: each must lie between 0.00001 and 100000");
    }
  }
  return std::nullopt;
}

bool all_finite(const Vec3& v) { return all_finite({v.x, v.y, v.z}); }

// Without the overflow and underflow of the squares that a plain length would risk.
double norm(const Vec3& v) { return std::hypot(v.x, v.y, v.z); }

bool all_finite(const Basis& m) { return all_finite(m.a) && all_finite(m.b) && all_finite(m.c); }

// The bases and the volume as the pipeline will compute them.
std::optional<InputProblem> check_cell(const Cell& c) {
  const Basis real = calc_real_basis(c);
  // b and c are built from snapped components, so a tiny length can leave a zero axis.
  const Named axes[] = {{"b", "格子定数 b", "lattice constant b", c.b},
                        {"c", "格子定数 c", "lattice constant c", c.c}};
  const double built[] = {norm(real.b), norm(real.c)};
  for (int i = 0; i < 2; ++i) {
    if (built[i] == 0) {
      const Named& n = axes[i];
      return problem(n.field,
                     std::string(n.ja) + " = " + num(n.value) +
                         " は小さすぎます（0.00001 未満の成分は 0 として扱われます）",
                     std::string(n.en) + " = " + num(n.value) +
                         " is too small: components below 0.00001 count as 0");
    }
  }
  const double volume = cell_volume(real);
  if (!all_finite(real) || !std::isfinite(volume)) return cell_out_of_range(c);
  if (on_or_past_flat_limit(c) || !(std::fabs(volume) / c.a / c.b / c.c >= kFlatCell)) {
    return flat_cell(c);
  }
  if (auto p = check_length_range(c)) return p;
  if (!all_finite(calc_reci_basis(real))) return cell_out_of_range(c);
  return std::nullopt;
}

// D as calc_rotation_matrix forms it, on the incident basis the pipeline would choose.
std::optional<InputProblem> check_direction(const ProjectionInputs& in) {
  const bool plane = in.direction_kind == DirectionKind::plane;
  const Vec3& hkl = in.direction;
  const Named indices[] = {
      {"h", plane ? "指数 h" : "指数 u", plane ? "index h" : "index u", hkl.x},
      {"k", plane ? "指数 k" : "指数 v", plane ? "index k" : "index v", hkl.y},
      {"l", plane ? "指数 l" : "指数 w", plane ? "index l" : "index w", hkl.z}};
  for (const Named& n : indices) {
    if (auto p = not_finite({n})) return p;
  }
  const Basis real = calc_real_basis(in.cell);
  const Basis incident = plane ? calc_reci_basis(real) : real;
  const Vec3 d = projection_direction(incident, hkl);
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const std::string named = std::string(plane ? "(h k l) = (" : "[u v w] = [") + num(hkl.x) + " " +
                            num(hkl.y) + " " + num(hkl.z) + (plane ? ")" : "]");
  if (hkl.x == 0 && hkl.y == 0 && hkl.z == 0) {
    return problem("direction", "投影方位 " + named + " はゼロベクトルです",
                   "projection direction " + named + " is the zero vector");
  }
  if (length == 0) {
    return problem("direction", "投影方位 " + named + " は短すぎて向きが決まりません",
                   "projection direction " + named + " is too short to give a direction");
  }
  if (!std::isfinite(length)) {
    return problem("direction", "投影方位 " + named + " は大きすぎて計算できません",
                   "projection direction " + named + " is too long to compute with");
  }
  return std::nullopt;
}

// Below this a canvas position read back into map units (twips / (2 map_diameter)) has no finite
// square.
constexpr double kSmallestMap = 1e-100;

bool drawable_map(double x) { return x >= kSmallestMap; }

std::optional<InputProblem> check_map(const ProjectionInputs& s) {
  const Named map[] = {{"MapD", "Map径", "map diameter MapD", s.map_diameter}};
  if (auto p =
          check_each({map[0]}, positive, " は正の値にしてください", " must be greater than 0")) {
    return p;
  }
  return check_each({map[0]}, drawable_map, " は小さすぎて描けません", " is too small to draw");
}

// A huge but finite turn would overflow the turned bases.
std::optional<InputProblem> check_turn(const ProjectionInputs& in, const ViewFrame& frame) {
  if (!all_finite(frame.turned_reciprocal) || !all_finite(frame.turned_real)) {
    const std::string values = num(in.turn.cos) + ", " + num(in.turn.sin);
    return problem("Coss", "面内回転 Coss, Sins = " + values + " は大きすぎて計算できません",
                   "in-plane turn Coss, Sins = " + values + " is too large to compute with");
  }
  return std::nullopt;
}

// An enumerated vector's squared length, and the product of a pole's and an axis's vectors in
// the zone test, must not overflow even where a huge search diameter lets every vector through.
constexpr double kLongestVector = 1e150;

double longest_vector(double range, const Basis& m) {
  return range * (norm(m.a) + norm(m.b) + norm(m.c));
}

// On the turned bases; the rounded search range is at most skr + 0.5 and the enumeration never
// goes beyond 100.
std::optional<InputProblem> check_extent(const ProjectionInputs& in, const ViewFrame& frame) {
  const double range = std::clamp(in.range + 0.5, 0.0, 100.0);
  const double planes = longest_vector(range, frame.turned_reciprocal);
  const double axes = longest_vector(range, frame.turned_real);
  if (!(planes <= kLongestVector && axes <= kLongestVector)) return cell_out_of_range(in.cell);
  return std::nullopt;
}

}  // namespace

std::optional<InputProblem> check_inputs(const ProjectionInputs& s) {
  if (auto p = check_lengths(s.cell)) return p;
  if (auto p = check_angles(s.cell)) return p;
  if (auto p = check_map(s)) return p;
  if (auto p = not_finite({{"skr", "探索範囲", "search range skr", s.range},
                           {"skr1", "探索直径", "search diameter skr1", s.diameter},
                           {"Coss", "面内回転 Coss", "in-plane turn Coss", s.turn.cos},
                           {"Sins", "面内回転 Sins", "in-plane turn Sins", s.turn.sin}})) {
    return p;
  }
  if (auto p = check_cell(s.cell)) return p;
  if (auto p = check_direction(s)) return p;
  const ViewFrame frame = build_view_frame(s);
  if (auto p = check_turn(s, frame)) return p;
  return check_extent(s, frame);
}

}  // namespace kyrenite
