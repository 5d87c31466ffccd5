#pragma once

namespace kyrenite {

struct PrinterSettings {
  double limit_r = 15000;  // circles of a larger radius (twips) are drawn as chains of lines
  double pr_cnt_x = 5700, pr_cnt_y = 7000;  // the map centre on the page, twips
  int pr_font_size = 5;
};

}  // namespace kyrenite
