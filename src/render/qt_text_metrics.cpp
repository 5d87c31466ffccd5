#include "render/qt_text_metrics.h"

#include <QFontMetricsF>
#include <QString>

#include "render/fonts.h"

namespace kyrenite {
namespace {

double twips_per_reference_pixel(const Font& font) {
  return font.size * kTwipsPerPoint / kReferencePixelSize;
}

}  // namespace

QtTextMetrics::QtTextMetrics() { install_font_substitutions(); }

QtTextMetrics::~QtTextMetrics() = default;

const QFontMetricsF& QtTextMetrics::metrics(const std::string& name) const {
  auto found = cache_.find(name);
  if (found == cache_.end()) {
    found = cache_.emplace(name, std::make_unique<QFontMetricsF>(reference_font(name))).first;
  }
  return *found->second;
}

double QtTextMetrics::text_width(const std::string& utf8, const Font& font) const {
  return metrics(font.name).horizontalAdvance(QString::fromStdString(utf8)) *
         twips_per_reference_pixel(font);
}

double QtTextMetrics::line_height(const Font& font) const {
  return metrics(font.name).height() * twips_per_reference_pixel(font);
}

double QtTextMetrics::average_char_width(const Font& font) const {
  return metrics(font.name).averageCharWidth() * twips_per_reference_pixel(font);
}

}  // namespace kyrenite
