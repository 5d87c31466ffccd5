#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/projection_frame.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/tables.h"

namespace kyrenite {

// The start-up inputs, their tables, and canvas, window and page recorded as display lists.
class ProjectionTest : public testing::Test {
 protected:
  using Kind = DisplayItem::Kind;

  // The frame of the start-up cell for the direction (1 0 0) with exact bases: the view frame's
  // rows are (-1 0 0), (0 -1 0), (0 0 1), so (h k l) lands at (-h, -k, l).
  static ViewFrame start_up_view() {
    ViewFrame view = build_view_frame(ProjectionInputs{});
    view.turned_reciprocal = {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    view.turned_real = view.turned_reciprocal;
    return view;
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

  static int slot_of(const std::vector<TableEntry>& table, int i, int j, int k) {
    for (int n = 0; n < static_cast<int>(table.size()); ++n) {
      if (table[n].i == i && table[n].j == j && table[n].k == k) return n;
    }
    return -1;
  }

  int pole_slot(int h, int k, int l) const { return slot_of(tables.poles, h, k, l); }
  int axis_slot(int u, int v, int w) const { return slot_of(tables.axes, u, v, w); }

  int zone_of(int u, int v, int w) const {
    for (int z = 0; z < static_cast<int>(tables.zones.size()); ++z) {
      if (tables.zones[z] == axis_slot(u, v, w)) return z;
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

  ProjectionInputs inputs;
  ViewFrame view = start_up_view();
  Tables tables;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
  DisplayList window{kWindowWidth, kWindowHeight};
  DisplayList printer{11900, 16840};
};

}  // namespace kyrenite
