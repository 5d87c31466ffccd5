#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/text_metrics.h"

class QFontMetricsF;

namespace kyrenite {

// Text measures from the fonts replay draws with. Needs a QGuiApplication (any platform, also
// offscreen); not for use from several threads.
class QtTextMetrics : public TextMetrics {
 public:
  QtTextMetrics();
  ~QtTextMetrics() override;
  double text_width(const std::string& utf8, const Font& font) const override;
  double line_height(const Font& font) const override;
  double average_char_width(const Font& font) const override;

 private:
  // One face's measures; widths are kept per text at the reference size, since labels repeat
  // thousands of times in one drawing and shaping each again dominates a redraw.
  struct Face {
    std::unique_ptr<QFontMetricsF> metrics;
    std::unordered_map<std::string, double> widths;
    double height = 0, average_char_width = 0;  // reference pixels
  };
  Face& face(const std::string& name) const;

  mutable std::map<std::string, Face> cache_;
  // The face asked for last: a drawing asks for one face thousands of times in a row.
  mutable const std::string* last_name_ = nullptr;
  mutable Face* last_face_ = nullptr;
};

}  // namespace kyrenite
