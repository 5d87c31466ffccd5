/*
 * Measures text with Qt font metrics at a reference pixel size and scales each result to the
 * requested font by point size times twips per point over the reference size. face keeps one
 * metrics object per face name, and text_width keeps each string's advance, so a repeated label is
 * shaped once.
 */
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

QtTextMetrics::Face& QtTextMetrics::face(const std::string& name) const {
  // last_name_ points at a std::map key, which stays valid as later faces are inserted, so this
  // shortcut needs no lookup.
  if (last_face_ != nullptr && *last_name_ == name) return *last_face_;
  auto found = cache_.find(name);
  if (found == cache_.end()) {
    Face face{std::make_unique<QFontMetricsF>(reference_font(name)), {}};
    face.height = face.metrics->height();
    face.average_char_width = face.metrics->averageCharWidth();
    found = cache_.emplace(name, std::move(face)).first;
  }
  last_name_ = &found->first;
  last_face_ = &found->second;
  return found->second;
}

double QtTextMetrics::text_width(const std::string& utf8, const Font& font) const {
  Face& f = face(font.name);
  auto found = f.widths.find(utf8);
  if (found == f.widths.end()) {
    found =
        f.widths.emplace(utf8, f.metrics->horizontalAdvance(QString::fromStdString(utf8))).first;
  }
  return found->second * twips_per_reference_pixel(font);
}

double QtTextMetrics::line_height(const Font& font) const {
  return face(font.name).height * twips_per_reference_pixel(font);
}

double QtTextMetrics::average_char_width(const Font& font) const {
  return face(font.name).average_char_width * twips_per_reference_pixel(font);
}

}  // namespace kyrenite
