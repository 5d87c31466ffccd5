#pragma once

namespace kyrenite {

struct PrinterSettings {
  double limit_r = 15000;  // circles of a larger radius (twips) are drawn as chains of lines
  double centre_x = 5700, centre_y = 7000;  // pr_cnt_x, pr_cnt_y: the map centre on the page, twips
  int font_size = 5;                        // pr_font_size, points
};

}  // namespace kyrenite
