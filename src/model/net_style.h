#pragma once

namespace kyrenite {

// The Wulff net's two line weights: intervals in degrees, printer widths, palette colours and
// display line styles.
struct NetStyle {
  int thick_interval = 10, thin_interval = 2;
  int thick_width = 3, thin_width = 1;
  int thick_color = 0, thin_color = 0;
  int thick_style = 0, thin_style = 0;
};

struct WulffNet {
  bool on = false;
  NetStyle style;
};

}  // namespace kyrenite
