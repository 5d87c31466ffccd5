/*
 * Builds point groups as lists of 3×3 fractional-coordinate matrices with the identity first. With
 * a gemmi space group the list comes from its rotation parts. Without one, every matrix with
 * entries -1, 0 and 1 that keeps the cell's metric tensor is searched for, and the set is closed
 * under products. Duplicates are kept out by an entry-wise match within 0.5, which suffices
 * because every entry is a whole number. The holohedry symbol follows from the group's order
 * alone, and proper_operations and has_inversion read the finished list.
 */
#include "crystal/point_group.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gemmi/symmetry.hpp>

namespace kyrenite {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The metric tensor G, whose entry i,j is the dot product of axes i and j; a cubic cell with a = 4
// gives 16 on the diagonal and 0 elsewhere.
Mat33 metric_of(const Cell& cell) {
  const double ca = std::cos(cell.alpha * kPi / 180);
  const double cb = std::cos(cell.beta * kPi / 180);
  const double cg = std::cos(cell.gamma * kPi / 180);
  return Mat33(cell.a * cell.a, cell.a * cell.b * cg, cell.a * cell.c * cb,  //
               cell.a * cell.b * cg, cell.b * cell.b, cell.b * cell.c * ca,  //
               cell.a * cell.c * cb, cell.b * cell.c * ca, cell.c * cell.c);
}

bool same(const Mat33& x, const Mat33& y, double tolerance) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::abs(x[i][j] - y[i][j]) > tolerance) return false;
  return true;
}

// Entries are whole numbers, so a difference under 0.5 can only mean equal.
bool is_identity(const Mat33& w) { return same(w, Mat33(), 0.5); }

bool contains(const std::vector<Mat33>& list, const Mat33& w) {
  return std::any_of(list.begin(), list.end(), [&](const Mat33& x) { return same(x, w, 0.5); });
}

// The holohedries are told apart by their order alone.
std::string holohedry_symbol(size_t order) {
  switch (order) {
    case 2:
      return "-1";
    case 4:
      return "2/m";
    case 8:
      return "mmm";
    case 12:
      return "-3m";
    case 16:
      return "4/mmm";
    case 24:
      return "6/mmm";
    case 48:
      return "m-3m";
    default:
      return "";
  }
}

}  // namespace

PointGroup lattice_point_group(const Cell& cell) {
  const Mat33 g = metric_of(cell);
  // The tolerance scales with the largest squared axis: a = 5 gives 25, so entries of G may differ
  // by 2.5e-4.
  const double scale = std::max({g[0][0], g[1][1], g[2][2]});
  const double tolerance = 1e-5 * scale;
  std::vector<Mat33> found{Mat33()};
  // Every symmetry of a cell in a conventional setting has entries -1, 0 and 1.
  std::array<double, 9> e{};
  // 19683 is 3^9, and each code's nine base-3 digits, shifted by -1, fill the matrix; code 1 gives
  // e[0] = 0 and every other entry -1.
  for (int code = 0; code < 19683; ++code) {
    int rest = code;
    for (double& v : e) {
      v = rest % 3 - 1;
      rest /= 3;
    }
    const Mat33 w(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
    // An integer matrix has an integer determinant, so this keeps only ±1.
    if (std::abs(std::abs(w.determinant()) - 1) > 0.5) continue;
    // W keeps the metric when Wᵀ G W equals G.
    if (!same(w.transpose().multiply(g).multiply(w), g, tolerance)) continue;
    // The identity is already first in the list and is not added twice.
    if (!is_identity(w)) found.push_back(w);
  }
  // Closing the set keeps it a group even for a cell that is not reduced.
  for (size_t i = 0; i < found.size() && found.size() <= 48; ++i)
    for (size_t j = 0; j <= i && found.size() <= 48; ++j)
      for (const Mat33& p : {found[i].multiply(found[j]), found[j].multiply(found[i])})
        if (!contains(found, p)) found.push_back(p);
  PointGroup group;
  // An order missing from the table leaves the symbol empty.
  group.symbol = holohedry_symbol(found.size());
  group.laue_class = group.symbol;
  group.from_lattice = true;
  group.operations = std::move(found);
  return group;
}

PointGroup point_group_of(const gemmi::SpaceGroup* group, const Cell& cell) {
  if (group == nullptr) return lattice_point_group(cell);
  PointGroup result;
  result.symbol = group->point_group_hm();
  result.laue_class = group->laue_str();
  result.operations.push_back(Mat33());
  // gemmi stores rotation entries scaled by DEN. The identity met again here is skipped by
  // contains, so it stays first.
  for (const gemmi::Op& op : group->operations().sym_ops) {
    Mat33 w;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) w[i][j] = double(op.rot[i][j]) / gemmi::Op::DEN;
    if (!contains(result.operations, w)) result.operations.push_back(w);
  }
  return result;
}

// Determinant +1 marks a proper rotation; -1 marks one combined with inversion or a mirror.
std::vector<Mat33> proper_operations(const PointGroup& group) {
  std::vector<Mat33> proper;
  for (const Mat33& w : group.operations)
    if (w.determinant() > 0) proper.push_back(w);
  return proper;
}

bool has_inversion(const PointGroup& group) {
  return contains(group.operations, Mat33(-1, 0, 0, 0, -1, 0, 0, 0, -1));
}

}  // namespace kyrenite
