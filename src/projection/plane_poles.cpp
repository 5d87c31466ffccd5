/*
 * Enumerates reciprocal lattice vectors, projects each, stores those that project in State's pole
 * table and, when s.面方位 is set, marks and labels them on the canvas.
 */
#include "projection/plane_poles.h"

#include "geometry/index_arithmetic.h"
#include "projection/index_enumeration.h"
#include "projection/plot_coordinates.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

constexpr TableColumns kPoleTable{&State::pole_px, &State::pole_py, &State::pole_h,
                                  &State::pole_k,  &State::pole_l,  &State::pole_vx,
                                  &State::pole_vy, &State::pole_vz};

void mark_pole(State& s, Devices& devices, int h, int k, int l) {
  // Reads the position from s.prj_z and s.prj_y, so it runs only after calc_projected_r_point in
  // the loop.
  plot_point(s, devices, s.prj_z, s.prj_y);
  Surface& canvas = *devices.canvas;
  canvas.Print({h, k, l});
  if (s.hex_mode) {
    // Leaves the third hexagonal index in s.hex_t for the next print.
    hex_plane_index(s, h, k, l);
    canvas.Print({"(", h, k, s.hex_t, l, PrintItem(")", '\n')});
  }
}

}  // namespace

void plot_plane_poles(State& s, Devices& devices) {
  devices.canvas->FontSize = s.ds_font_size;
  s.pole_count = 0;
  // The zone count restarts here too, before plot_zone_axes fills its table.
  s.zone_count = 0;
  const Basis reciprocal{
      {s.xatt, s.yatt, s.zatt}, {s.xbtt, s.ybtt, s.zbtt}, {s.xctt, s.yctt, s.zctt}};
  for_each_index_vector(s, reciprocal, [&](int h, int k, int l, const Vec3& g) {
    // Once the table is full the vector is neither stored nor drawn, and enumeration stops.
    if (s.pole_count >= kTableCapacity) {
      report_table_full(devices);
      return Visit::stop;
    }
    if (!calc_projected_r_point(s, g.x, g.y, g.z)) return Visit::next;
    store_entry(s, kPoleTable, s.pole_count, h, k, l, g);
    if (s.面方位) mark_pole(s, devices, h, k, l);
    // Counted after storing, so each entry is written at the index it will keep.
    ++s.pole_count;
    return Visit::next;
  });
}

}  // namespace kyrenite
