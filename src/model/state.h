/*
 * Holds the working data that a projection computation reads and writes: its inputs, the option
 * buttons, the net and printer settings, the lattice vectors and rotation it derives, and the
 * pole, axis and zone tables. The tables are sized once by State's constructor. pole_count,
 * axis_count and zone_count say how far each table is in use.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kyrenite {

inline constexpr double kPi = 3.14159255897932;  // the program's own value of pi, kept everywhere
inline constexpr int kTableCapacity = 5000;      // entries 0 .. 4999; cell 5000 is never filled
// One more than the capacity, so index kTableCapacity is still within every table vector.
inline constexpr int kTableCells = kTableCapacity + 1;
// The starting length of each zone column. Columns grow past it on write.
inline constexpr int kZoneSlots = 51;
// The fixed number of zone columns, indexed 0..500. Unlike slots, this number never grows.
inline constexpr int kZoneColumns = 501;

enum class OutDevice { none, canvas, printer };

// One column per zone: slot 0 the axis-table entry, slot 1 the nearest pole, slots 2.. the zone's poles.
// A column grows past its 51 slots instead of dropping poles.
class ZoneList {
 public:
  ZoneList();
  int& operator()(int slot, int zone);
  int operator()(int slot, int zone) const;
  // zone must lie in 0..500, since this uses an unchecked index where the operators use at().
  int slot_count(int zone) const { return static_cast<int>(columns_[zone].size()); }

 private:
  // Indexed [zone][slot], so each zone's slots lie in one vector that can grow on its own.
  std::vector<std::vector<int>> columns_;
};

struct State {
  State();

  // inputs and settings
  double at = 1, bt = 1, ct = 1;
  double alphat = 90, betat = 90, gammat = 90;
  double ht = 1, kt = 0, lt = 0;
  double MapD = 20;
  double skr = 3;
  double skr1 = 3;
  int ds_font_size = 7;
  // The cosine and sine of the in-plane turn of the view; 1 and 0 mean no turn.
  double Coss = 1, Sins = 0;
  int LastVs1 = 0, LastVs2 = 0, LastVs3 = 0;
  std::string out_mode = "ds";
  OutDevice out_dev = OutDevice::none;

  // option buttons the core reads
  bool 面方位投影 = true;
  bool 軸方位投影 = false;
  bool 面方位 = true;
  bool 軸方位 = false;
  bool 対称表示機能 = false;
  bool 非対称表示機能 = true;
  bool 方位指定Option = true;
  bool 自由回転Option = false;

  // Wulff net style
  int thick_interval = 10, thin_interval = 2;
  int thick_width = 3, thin_width = 1;
  int thick_color = 0, thin_color = 0;
  int thick_style = 0, thin_style = 0;
  int last_vs4 = 0, last_vs5 = 0, last_vs6 = 0, last_vs7 = 0;
  int last_vs8 = 0, last_vs9 = 0, last_vs10 = 0, last_vs11 = 0;
  int wulff_on = 0;

  // printer settings
  double limit_r = 15000;
  double pr_cnt_x = 5700, pr_cnt_y = 7000;
  int pr_font_size = 5;

  // flags
  int fincalc = 0;
  int fMouseDown = 0;
  bool hex_mode = false;

  // computed geometry
  double real_xa = 0, real_ya = 0, real_za = 0, real_xb = 0, real_yb = 0, real_zb = 0;
  double real_xc = 0, real_yc = 0, real_zc = 0;
  double s_real_xa = 0, s_real_ya = 0, s_real_za = 0, s_real_xb = 0, s_real_yb = 0, s_real_zb = 0;
  double s_real_xc = 0, s_real_yc = 0, s_real_zc = 0;
  double reci_xa = 0, reci_ya = 0, reci_za = 0, reci_xb = 0, reci_yb = 0, reci_zb = 0;
  double reci_xc = 0, reci_yc = 0, reci_zc = 0;
  double s_reci_xa = 0, s_reci_ya = 0, s_reci_za = 0, s_reci_xb = 0, s_reci_yb = 0, s_reci_zb = 0;
  double s_reci_xc = 0, s_reci_yc = 0, s_reci_zc = 0;
  double xat = 0, yat = 0, zat = 0, xbt = 0, ybt = 0, zbt = 0, xct = 0, yct = 0, zct = 0;
  double SL1 = 0, SL2 = 0, SL3 = 0;
  double CS11 = 0, CS12 = 0, CS13 = 0, CS21 = 0, CS22 = 0, CS23 = 0, CS31 = 0, CS32 = 0, CS33 = 0;
  double xatt = 0, yatt = 0, zatt = 0, xbtt = 0, ybtt = 0, zbtt = 0, xctt = 0, yctt = 0, zctt = 0;
  double z_xatt = 0, z_yatt = 0, z_zatt = 0, z_xbtt = 0, z_ybtt = 0, z_zbtt = 0;
  double z_xctt = 0, z_yctt = 0, z_zctt = 0;
  double prj_x = 0, prj_y = 0, prj_z = 0;
  double hex_t = 0, hex_u = 0, hex_v = 0, hex_w = 0;
  double pointedPx = 0, pointedPy = 0;

  // tables
  std::vector<double> pole_px, pole_py, pole_h, pole_k, pole_l, pole_vx, pole_vy, pole_vz;
  // The number of pole table entries in use. Entries beyond it hold whatever was left there.
  int pole_count = 0;
  std::vector<double> axis_px, axis_py, axis_u, axis_v, axis_w, axis_vx, axis_vy, axis_vz;
  int axis_count = 0;
  ZoneList zone_list;
  int zone_count = 0;
  std::array<int, 4> ijk_abs{};
};

}  // namespace kyrenite
