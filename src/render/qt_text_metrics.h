#pragma once

#include <map>
#include <memory>
#include <string>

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
  const QFontMetricsF& metrics(const std::string& name) const;

  mutable std::map<std::string, std::unique_ptr<QFontMetricsF>> cache_;
};

}  // namespace kyrenite
