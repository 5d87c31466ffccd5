#pragma once

#include <string>

namespace kyrenite {

struct Font {
  std::string name;
  double size = 9;  // points
  bool operator==(const Font&) const = default;
};

// The measures the print layout needs, in twips, for text in a font.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double text_width(const std::string& utf8, const Font& font) const = 0;
  virtual double line_height(const Font& font) const = 0;
  virtual double average_char_width(const Font& font) const = 0;
};

// Fixed proportions of the point size: half an em for a narrow character, a full em for a wide one.
class ApproximateTextMetrics : public TextMetrics {
 public:
  double text_width(const std::string& utf8, const Font& font) const override;
  double line_height(const Font& font) const override;
  double average_char_width(const Font& font) const override;
};

const TextMetrics& approximate_text_metrics();

}  // namespace kyrenite
