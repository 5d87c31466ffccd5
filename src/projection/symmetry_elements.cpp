#include "projection/symmetry_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

namespace kyrenite {
namespace {

// Operations hold small integers; rounding takes off what the division by gemmi's DEN left.
long long whole(double value) { return std::llround(value); }

// A vector on the line every row of m is orthogonal to, for m of rank 2 (a rotation minus the
// identity): the cross product of two independent rows.
IndexTriple kernel_line(const Mat33& m) {
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      const long long a[3] = {whole(m[i][0]), whole(m[i][1]), whole(m[i][2])};
      const long long b[3] = {whole(m[j][0]), whole(m[j][1]), whole(m[j][2])};
      const long long u = a[1] * b[2] - a[2] * b[1];
      const long long v = a[2] * b[0] - a[0] * b[2];
      const long long w = a[0] * b[1] - a[1] * b[0];
      if (u != 0 || v != 0 || w != 0) return reduced_line(u, v, w);
    }
  return {0, 0, 0};
}

Mat33 minus(const Mat33& w) { return Mat33(0, 0, 0, 0, 0, 0, 0, 0, 0) - w; }

Mat33 shifted(const Mat33& w, double by) {
  Mat33 m = w;
  for (int i = 0; i < 3; ++i) m[i][i] += by;
  return m;
}

struct Line {
  int order = 1;
  int rotoinversion = 0;
  bool mirror = false;
};

Vec3 unit(const Vec3& v) { return v / v.length(); }

// [1 0 0], [0 1 0], [0 0 1], then [1 1 0], [1 0 1], ...: the simplest lines first.
bool lower_indices_first(const IndexTriple& x, const IndexTriple& y) {
  const auto sum = [](const IndexTriple& t) {
    return std::abs(t[0]) + std::abs(t[1]) + std::abs(t[2]);
  };
  if (sum(x) != sum(y)) return sum(x) < sum(y);
  return x > y;
}

}  // namespace

IndexTriple reduced_line(long long u, long long v, long long w) {
  const long long g = std::gcd(std::gcd(std::llabs(u), std::llabs(v)), std::llabs(w));
  if (g == 0) return {0, 0, 0};
  u /= g;
  v /= g;
  w /= g;
  const long long first = u != 0 ? u : (v != 0 ? v : w);
  const int sign = first < 0 ? -1 : 1;
  return {static_cast<int>(sign * u), static_cast<int>(sign * v), static_cast<int>(sign * w)};
}

int rotation_order(double trace_value) {
  switch (static_cast<int>(std::lround(trace_value))) {
    case 3:
      return 1;
    case -1:
      return 2;
    case 0:
      return 3;
    case 1:
      return 4;
    case 2:
      return 6;
    default:
      return 0;
  }
}

SymmetryElements symmetry_elements(const PointGroup& group, const Basis& real) {
  SymmetryElements elements;
  elements.inversion = has_inversion(group);
  const Basis reciprocal = calc_reci_basis(real);
  std::map<IndexTriple, Line> lines;
  std::map<IndexTriple, IndexTriple> mirror_normals;  // by the line of the normal
  for (const Mat33& w : group.operations) {
    const bool proper = w.determinant() > 0;
    const Mat33 p = proper ? w : minus(w);
    const int order = rotation_order(p.trace());
    if (order <= 1) continue;  // the identity, or the inversion
    const IndexTriple line = kernel_line(shifted(p, -1));
    Line& found = lines[line];
    if (proper) {
      found.order = std::max(found.order, order);
    } else {
      if (order > -found.rotoinversion) found.rotoinversion = -order;
      // A mirror W keeps the plane: its normal (h k l) is the row with (h k l) W = -(h k l).
      if (order == 2) mirror_normals[line] = kernel_line(shifted(w, 1).transpose());
    }
  }
  for (const auto& [line, found] : lines) {
    if (found.order < 2) continue;
    elements.axes.push_back(
        {line, found.order, found.rotoinversion, unit(real.combine(line[0], line[1], line[2]))});
  }
  std::sort(elements.axes.begin(), elements.axes.end(),
            [](const SymmetryAxis& x, const SymmetryAxis& y) {
              const int fx = std::max(x.order, -x.rotoinversion);
              const int fy = std::max(y.order, -y.rotoinversion);
              if (fx != fy) return fx > fy;
              return lower_indices_first(x.axis, y.axis);
            });
  for (const auto& [line, normal] : mirror_normals) {
    elements.mirrors.push_back({normal, unit(reciprocal.combine(normal[0], normal[1], normal[2]))});
  }
  std::sort(elements.mirrors.begin(), elements.mirrors.end(),
            [](const MirrorPlane& x, const MirrorPlane& y) {
              return lower_indices_first(x.normal, y.normal);
            });
  return elements;
}

}  // namespace kyrenite
