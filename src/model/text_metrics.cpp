/*
 * Estimates text measures from the point size alone, converted to twips by kTwipsPerPoint. A
 * character counts half an em when its UTF-8 lead byte is below 0x80 and a full em otherwise.
 * Lines are 1.2 em apart, and approximate_text_metrics hands out one shared instance.
 */
#include "model/text_metrics.h"

#include "model/constants.h"

namespace kyrenite {
namespace {
}

double ApproximateTextMetrics::text_width(const std::string& utf8, const Font& font) const {
  double ems = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the step: "é" is two bytes, so "Aé" counts 0.5 + 1 = 1.5 em.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    ems += length == 1 ? 0.5 : 1.0;
    i += length;
  }
  return ems * font.size * kTwipsPerPoint;
}

double ApproximateTextMetrics::line_height(const Font& font) const {
  return 1.2 * font.size * kTwipsPerPoint;
}

double ApproximateTextMetrics::average_char_width(const Font& font) const {
  return 0.5 * font.size * kTwipsPerPoint;
}

const TextMetrics& approximate_text_metrics() {
  static const ApproximateTextMetrics metrics;
  return metrics;
}

}  // namespace kyrenite
