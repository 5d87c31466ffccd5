#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/devices.h"
#include "model/display_list.h"
#include "model/state.h"

namespace kyrenite {

// A state with canvas and window recorded as display lists.
class ProjectionTest : public testing::Test {
 protected:
  using Kind = DisplayItem::Kind;

  // The bases of the start-up cell turned for the direction (1 0 0): the view frame's rows are
  // (-1 0 0), (0 -1 0), (0 0 1), so (h k l) lands at (-h, -k, l).
  void use_start_up_view() {
    s.xatt = -1, s.yatt = 0, s.zatt = 0;
    s.xbtt = 0, s.ybtt = -1, s.zbtt = 0;
    s.xctt = 0, s.yctt = 0, s.zctt = 1;
    s.z_xatt = -1, s.z_yatt = 0, s.z_zatt = 0;
    s.z_xbtt = 0, s.z_ybtt = -1, s.z_zbtt = 0;
    s.z_xctt = 0, s.z_yctt = 0, s.z_zctt = 1;
  }

  std::vector<DisplayItem> items(const DisplayList& list, Kind kind) const {
    std::vector<DisplayItem> found;
    for (const DisplayItem& item : list.items()) {
      if (item.kind == kind) found.push_back(item);
    }
    return found;
  }

  std::vector<DisplayItem> marks(const DisplayList& list) const {
    std::vector<DisplayItem> found;
    for (const DisplayItem& item : items(list, Kind::circle)) {
      if (item.r == 10) found.push_back(item);
    }
    return found;
  }

  int pole_slot(int h, int k, int l) const {
    for (int j = 0; j < s.pole_count; ++j) {
      if (s.pole_h[j] == h && s.pole_k[j] == k && s.pole_l[j] == l) return j;
    }
    return -1;
  }

  int axis_slot(int u, int v, int w) const {
    for (int j = 0; j < s.axis_count; ++j) {
      if (s.axis_u[j] == u && s.axis_v[j] == v && s.axis_w[j] == w) return j;
    }
    return -1;
  }

  int zone_of(int u, int v, int w) const {
    for (int z = 0; z < s.zone_count; ++z) {
      if (s.zone_list(0, z) == axis_slot(u, v, w)) return z;
    }
    return -1;
  }

  // The text printed from the canvas item at `first` on, as long as the items follow each other.
  std::string label_from(std::size_t first) const {
    std::string text;
    const auto& all = canvas.items();
    for (std::size_t i = first; i < all.size() && all[i].kind == Kind::text; ++i) {
      text += all[i].text;
    }
    return text;
  }

  State s;
  DisplayList canvas{9255, 8295};
  DisplayList window{10275, 12115};
  DisplayList printer{11900, 16840};
  Devices devices{&canvas, &window, &printer};
};

}  // namespace kyrenite
