#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <map>
#include <string>

#include "model/display_list.h"

namespace kyrenite {

// Draws a plain-ASCII text (every index label) as one run of glyphs placed where the print
// layout put each of its items, straight in device pixels: no text layout, no transform change
// and one call per label, where drawing each item as laid-out text cost several.
class GlyphLabels {
 public:
  // Whether the item was drawn; false, with nothing drawn, for a text this cannot draw (one
  // with characters beyond ASCII or missing from the face), which is then drawn as text.
  bool draw(QPainter& painter, const DisplayItem& item, double pixels_per_twip);

 private:
  // One face at the reference size: its glyphs and advances for the ASCII characters.
  struct Face {
    QRawFont reference;
    std::array<quint32, 128> glyph{};
    std::array<double, 128> advance{};  // reference pixels
    double ascent = 0, cap_height = 0, line_width = 0;
  };
  const Face& face(const std::string& name);
  const QRawFont& sized(const std::string& name, const Face& face, double pixel_size);
  bool place_glyphs(const Face& face, const DisplayItem& item, QPointF at, double factor,
                    double pixels_per_twip);

  std::map<std::string, Face> faces_;
  std::map<std::pair<std::string, double>, QRawFont> sized_;
  const std::string* last_name_ = nullptr;
  const Face* last_face_ = nullptr;
  QList<quint32> indexes_;
  QList<QPointF> positions_;
  QGlyphRun run_;
};

}  // namespace kyrenite
