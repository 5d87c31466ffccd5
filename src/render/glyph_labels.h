#pragma once

#include <QColor>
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

// Draws plain-ASCII texts (every index label) as runs of glyphs placed where the print layout put
// each of their items, straight in device pixels: no text layout and no transform change. Labels
// are gathered into one run until something of another colour is drawn: ink of one colour lands
// the same in any order, so thousands of labels cost one call.
class GlyphLabels {
 public:
  // Adds the item's glyphs to the run (its bars are drawn at once, in the painter's pen, which
  // must be the item's colour); false, with nothing added, for a text this cannot draw (one with
  // characters beyond ASCII or missing from the face), which is then drawn as text.
  bool add(QPainter& painter, const DisplayItem& item, double pixels_per_twip);
  // Draws the gathered run, in the colour it was gathered in.
  void flush(QPainter& painter);
  // Before drawing anything of `color`: the run must go first unless it is of the same colour.
  void flush_before(QPainter& painter, int color) {
    if (!indexes_.isEmpty() && color != color_) flush(painter);
  }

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
  // The run being gathered: its face, size and colour, its glyphs and their places.
  std::string run_name_;
  double run_size_ = 0;
  int color_ = -1;
  QColor pen_color_;
  QList<quint32> indexes_;
  QList<QPointF> positions_;
  QGlyphRun run_;
};

}  // namespace kyrenite
