#include <cstdio>
#include <string>

#include "geometry/input_check.h"
#include "geometry/vector_functions.h"
#include "golden_case.h"
#include "model/canvas_geometry.h"
#include "model/devices.h"
#include "model/display_list.h"
#include "model/state.h"
#include "projection/pipeline.h"
#include "projection/print_page.h"

namespace kyrenite::golden {
namespace {

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

void apply(const GoldenCase& c, State& s) {
  if (c.has("lattice")) {
    const auto v = c.numbers("lattice");
    s.at = v[0], s.bt = v[1], s.ct = v[2], s.alphat = v[3], s.betat = v[4], s.gammat = v[5];
  }
  if (c.has("dir")) {
    const auto v = c.numbers("dir");
    s.ht = v[0], s.kt = v[1], s.lt = v[2];
  }
  const bool plane_kind = !c.has("kind") || c.settings.at("kind") == "plane";
  s.面方位投影 = plane_kind, s.軸方位投影 = !plane_kind;
  const bool planes_shown = !c.has("show") || c.settings.at("show") == "planes";
  s.面方位 = planes_shown, s.軸方位 = !planes_shown;
  const bool symmetric = c.has("sym");
  s.対称表示機能 = symmetric, s.非対称表示機能 = !symmetric;
  if (c.has("range")) s.skr = c.numbers("range")[0];
  if (c.has("dia")) s.skr1 = c.numbers("dia")[0];
  if (c.has("mapd")) s.MapD = c.numbers("mapd")[0];
  if (c.has("label")) s.ds_font_size = static_cast<int>(c.numbers("label")[0]);
  if (c.has("turn")) {
    const double turn = c.numbers("turn")[0];
    s.Coss = d_cos(turn), s.Sins = d_sin(turn);
  }
  s.wulff_on = c.has("net") ? 1 : 0;
  if (c.has("style")) {
    const auto v = c.numbers("style");
    s.thick_interval = static_cast<int>(v[0]), s.thin_interval = static_cast<int>(v[1]);
    s.thick_width = static_cast<int>(v[2]), s.thin_width = static_cast<int>(v[3]);
    s.thick_color = static_cast<int>(v[4]), s.thin_color = static_cast<int>(v[5]);
    s.thick_style = static_cast<int>(v[6]), s.thin_style = static_cast<int>(v[7]);
  }
  if (c.has("printer")) {
    const auto v = c.numbers("printer");
    s.limit_r = v[0], s.pr_cnt_x = v[1], s.pr_cnt_y = v[2];
    s.pr_font_size = static_cast<int>(v[3]);
  }
  s.hex_mode = s.alphat == 90 && s.betat == 90 && s.gammat == 120;
}

std::string item_line(const DisplayItem& item) {
  const std::string pen =
      " " + std::to_string(item.color) + " " + std::to_string(item.width) + " " +
      std::to_string(item.style);
  switch (item.kind) {
    case DisplayItem::Kind::line:
      return "L " + number(item.x1) + " " + number(item.y1) + " " + number(item.x2) + " " +
             number(item.y2) + pen;
    case DisplayItem::Kind::circle:
      return "C " + number(item.x1) + " " + number(item.y1) + " " + number(item.r) + pen;
    case DisplayItem::Kind::arc:
      return "A " + number(item.x1) + " " + number(item.y1) + " " + number(item.r) + " " +
             number(item.start) + " " + number(item.end) + pen;
    case DisplayItem::Kind::text:
      return "T " + number(item.x1) + " " + number(item.y1) + " " + number(item.font.size) +
             pen + " " + item.font.name + "\t" + item.text;
  }
  return {};
}

std::string section(const std::string& title, const DisplayList& list) {
  std::string out = "# " + title + " " + std::to_string(list.items().size()) + "\n";
  for (const DisplayItem& item : list.items()) out += item_line(item) + "\n";
  return out;
}

std::string table(const std::string& title, int count, const std::vector<double>* columns[8]) {
  std::string out = "# " + title + " " + std::to_string(count) + "\n";
  for (int j = 0; j < count; ++j) {
    for (int column = 0; column < 8; ++column) {
      out += (column ? " " : "") + number((*columns[column])[j]);
    }
    out += "\n";
  }
  return out;
}

// The zones by their axis-table entries; the traces work out each zone's poles as they draw.
std::string zones(const State& s) {
  std::string out = "# zones " + std::to_string(s.zone_count) + "\n";
  for (int z = 0; z < s.zone_count; ++z) out += std::to_string(s.zone_list(0, z)) + "\n";
  return out;
}

}  // namespace

std::string record_case(const GoldenCase& c) {
  State s;
  apply(c, s);
  if (const auto problem = check_inputs(s)) return "# refused\n" + problem->message_en + "\n";
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  DisplayList window(10275, 12115);
  DisplayList page(11906, 16838);
  Devices devices{&canvas, &window, &page};
  calc_and_draw(s, devices);
  std::string out = section("canvas", canvas) + section("window", window);
  const std::vector<double>* poles[8] = {&s.pole_h,  &s.pole_k,  &s.pole_l,  &s.pole_px,
                                         &s.pole_py, &s.pole_vx, &s.pole_vy, &s.pole_vz};
  const std::vector<double>* axes[8] = {&s.axis_u,  &s.axis_v,  &s.axis_w,  &s.axis_px,
                                        &s.axis_py, &s.axis_vx, &s.axis_vy, &s.axis_vz};
  out += table("poles", s.pole_count, poles) + table("axes", s.axis_count, axes) + zones(s);
  if (c.has("page") && c.settings.at("page") == "0") return out;
  print_projection(s, devices);
  return out + section("page", page);
}

}  // namespace kyrenite::golden
