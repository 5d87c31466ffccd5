#include "projection/plotted_data.h"

#include <cmath>

#include "geometry/euler_orientation.h"
#include "projection/projections.h"

namespace kyrenite {
namespace {

// Two unit vectors closer than this are one direction; indices closer than this relative to
// their size are one member.
constexpr double kSame = 1e-9;
// A pole this close to the primitive shows at both ends of its axis whatever the rounding.
constexpr double kOnRim = 1e-12;

bool same_indices(const Vec3& a, const Vec3& b) {
  const double scale = std::max(1.0, std::max(a.length(), b.length()));
  return (a - b).length() <= kSame * scale;
}

bool listed(const std::vector<Vec3>& list, const Vec3& v) {
  for (const Vec3& seen : list) {
    if (same_indices(seen, v)) return true;
  }
  return false;
}

std::optional<Vec3> data_vector(const PlotData& data, const DataRow& row, const ViewFrame& frame) {
  const Vec3& v = row.value;
  switch (data.kind) {
    case DataKind::planes:
      return frame.turned_reciprocal.combine(v.x, v.y, v.z);
    case DataKind::directions:
      return frame.turned_real.combine(v.x, v.y, v.z);
    case DataKind::sample:
      return view_of_sample(v);
    case DataKind::orientations:
      break;
  }
  return std::nullopt;
}

}  // namespace

Vec3 view_of_sample(const Vec3& s) { return {-s.z, s.y, s.x}; }

std::vector<Vec3> form_members(const Vec3& hkl, const PointGroup& group) {
  std::vector<Vec3> members;
  for (const Mat33& W : group.operations) {
    // The row (h k l) W⁻¹ runs over the same set as (h k l) W, W running over the group.
    const Vec3 member = W.transpose().multiply(hkl);
    if (!listed(members, member)) members.push_back(member);
  }
  return members;
}

std::vector<FormPole> pole_figure_poles(const Vec3& euler_deg, const std::vector<Vec3>& members,
                                        const Basis& reciprocal, Hemisphere drawn) {
  const Mat33 gt = matrix_from_euler({euler_deg.x, euler_deg.y, euler_deg.z}).transpose();
  const double side = drawn == Hemisphere::lower ? -1 : 1;
  std::vector<FormPole> poles;
  std::vector<Vec3> seen;
  for (const Vec3& member : members) {
    const Vec3 c = reciprocal.combine(member.x, member.y, member.z);
    const double length = c.length();
    if (!(length > 0)) continue;
    Vec3 s = gt.multiply(c) / length;
    Vec3 m = member;
    if (s.z * side < -kOnRim) {
      s = -s;
      m = -m;
    }
    if (listed(seen, s)) continue;
    seen.push_back(s);
    poles.push_back({m, s});
  }
  return poles;
}

std::vector<PlottedPoint> plot_data_points(const PlotData& data, const ProjectionInputs& inputs,
                                           const ViewFrame& frame, const std::vector<Vec3>& form) {
  std::vector<PlottedPoint> points;
  for (std::size_t i = 0; i < data.rows.size(); ++i) {
    const DataRow& row = data.rows[i];
    if (data.kind == DataKind::orientations) {
      for (const FormPole& pole :
           pole_figure_poles(row.value, form, frame.reciprocal, inputs.hemisphere)) {
        const auto placed = place(inputs.projection, inputs.hemisphere, view_of_sample(pole.s));
        if (placed) points.push_back({i, pole.member, placed->p, placed->lower});
      }
      continue;
    }
    const auto v = data_vector(data, row, frame);
    const auto placed = v ? place(inputs.projection, inputs.hemisphere, *v) : std::nullopt;
    if (placed) points.push_back({i, Vec3(), placed->p, placed->lower});
  }
  return points;
}

}  // namespace kyrenite
