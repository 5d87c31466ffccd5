/*
 * Rebuilds the zone-axis table for the turned real basis, plots each axis that projects, and
 * records how many zones it opens, then draws the zone traces. Each enumerated [u v w] that
 * calc_projected_r_point accepts is stored at slot axis_count. That slot is appended to zone_list
 * once per rule the axis meets, and the axis is marked when 軸方位 is set. A full table stops the
 * enumeration and skips the traces.
 */
#include "projection/zone_axes.h"

#include <cstdlib>

#include "geometry/index_arithmetic.h"
#include "projection/index_enumeration.h"
#include "projection/plot_coordinates.h"
#include "projection/stereographic.h"
#include "projection/zone_traces.h"

namespace kyrenite {
namespace {

bool is(int u, int v, int w, int eu, int ev, int ew) { return u == eu && v == ev && w == ew; }

// How many times the axis opens a zone: once for each selection rule it satisfies, in rule order.
int zone_rules_met(int u, int v, int w) {
  const bool unit_indices = std::abs(u) <= 1 && std::abs(v) <= 1 && std::abs(w) <= 1;
  const bool unit_w = w == 1 || w == -1;
  const bool rules[] = {
      unit_indices,
      is(u, v, w, 1, 2, 0),
      is(u, v, w, -1, -2, 0),
      is(u, v, w, 2, 1, 0),
      is(u, v, w, -2, -1, 0),
      u == 1 && v == 1 && unit_w,
      u == -1 && v == -1 && unit_w,
  };
  // Rules overlap: [1 1 1] meets both the unit-index rule and the [1 1 ±1] rule, giving 2, while
  // [1 1 0] and [1 2 0] each meet one rule.
  int met = 0;
  for (bool rule : rules) met += rule ? 1 : 0;
  return met;
}

constexpr TableColumns kAxisTable{&State::axis_px, &State::axis_py, &State::axis_u,
                                  &State::axis_v,  &State::axis_w,  &State::axis_vx,
                                  &State::axis_vy, &State::axis_vz};

void list_zones(State& s, int u, int v, int w) {
  for (int met = zone_rules_met(u, v, w); met > 0; --met) {
    // Records the slot the axis is about to fill, so this must run before axis_count is
    // incremented.
    s.zone_list(0, s.zone_count) = s.axis_count;
    ++s.zone_count;
  }
}

void mark_axis(State& s, Devices& devices, int u, int v, int w) {
  // Plots from prj_z and prj_y in the state, right then up as in map_point.
  plot_point(s, devices, s.prj_z, s.prj_y);
  Surface& canvas = *devices.canvas;
  canvas.Print({u, v, w});
  // Hexagonal cells also print the four-index form after the three indices.
  if (s.hex_mode) {
    hex_axis_index(s, u, v, w);
    canvas.Print({"[", s.hex_u, s.hex_v, s.hex_t, s.hex_w, PrintItem("]", '\n')});
  }
}

}  // namespace

void plot_zone_axes(State& s, Devices& devices) {
  devices.canvas->FontSize = s.ds_font_size;
  // Both counts restart, so each call rebuilds the tables rather than appending to them.
  s.axis_count = 0;
  s.zone_count = 0;
  const Basis real{{s.z_xatt, s.z_yatt, s.z_zatt},
                   {s.z_xbtt, s.z_ybtt, s.z_zbtt},
                   {s.z_xctt, s.z_yctt, s.z_zctt}};
  bool full = false;
  for_each_index_vector(s, real, [&](int u, int v, int w, const Vec3& r) {
    // This check comes before the projection test, so once capacity is reached any next direction
    // stops the walk, even one that would be rejected.
    if (s.axis_count >= kTableCapacity) {
      report_table_full(devices);
      full = true;
      return Visit::stop;
    }
    if (!calc_projected_r_point(s, r.x, r.y, r.z)) return Visit::next;
    store_entry(s, kAxisTable, s.axis_count, u, v, w, r);
    list_zones(s, u, v, w);
    if (s.軸方位) mark_axis(s, devices, u, v, w);
    ++s.axis_count;
    return Visit::next;
  });
  // A full table ends here without traces.
  if (full) return;
  s.out_dev = OutDevice::canvas;
  s.out_mode = "ds";
  draw_zone_traces(s, devices);
}

}  // namespace kyrenite
