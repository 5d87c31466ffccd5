/*
 * Draws ASCII labels as batched glyph runs. For each font name, face() builds and caches a raw
 * font at the reference size, together with glyph indexes and advances for characters 32 to 126
 * and the font's ascent, cap height and line width; sized() caches that raw font at each pixel
 * size in use. add() appends an item's glyphs to indexes_ and positions_, flushing first when the
 * colour, pixel size or font name changes. flush() then hands the whole gathered run to the
 * painter in one drawGlyphRun call.
 */
#include "render/glyph_labels.h"

#include <QFontMetricsF>

#include "render/fonts.h"
#include "render/overbars.h"

namespace kyrenite {
namespace {

// Once this many sized fonts are cached, the next new size empties the cache instead of evicting a
// single entry.
constexpr std::size_t kKeptSizes = 32;

}  // namespace

const GlyphLabels::Face& GlyphLabels::face(const std::string& name) {
  // The last face found is tried before the map lookup. The pointers stay valid because faces_
  // only grows and std::map does not move its nodes.
  if (last_face_ != nullptr && *last_name_ == name) return *last_face_;
  auto found = faces_.find(name);
  if (found == faces_.end()) {
    const QFont font = reference_font(name);
    Face made;
    made.reference = QRawFont::fromFont(font);
    // Only printable ASCII is looked up. glyph and advance stay zero for every other character,
    // and place_glyphs rejects a zero glyph.
    for (char16_t c = 32; c < 127; ++c) {
      const auto indexes = made.reference.glyphIndexesForString(QString(QChar(c)));
      // A character that does not map to exactly one glyph keeps glyph 0.
      if (indexes.size() != 1) continue;
      made.glyph[c] = indexes[0];
      const auto advances = made.reference.advancesForGlyphIndexes(indexes);
      made.advance[c] = advances.isEmpty() ? 0 : advances[0].x();
    }
    const QFontMetricsF metrics(font);
    made.ascent = metrics.ascent();
    made.cap_height = metrics.capHeight();
    made.line_width = metrics.lineWidth();
    found = faces_.emplace(name, std::move(made)).first;
  }
  last_name_ = &found->first;
  last_face_ = &found->second;
  return found->second;
}

const QRawFont& GlyphLabels::sized(const std::string& name, const Face& face, double pixel_size) {
  auto found = sized_.find({name, pixel_size});
  if (found == sized_.end()) {
    // A window resized by hand passes through many sizes; only the recent ones are worth keeping.
    if (sized_.size() >= kKeptSizes) sized_.clear();
    // The reference raw font is copied and then resized, so the face's reference stays at the
    // reference size.
    QRawFont font = face.reference;
    font.setPixelSize(pixel_size);
    found = sized_.emplace(std::make_pair(name, pixel_size), std::move(font)).first;
  }
  return found->second;
}

// Each item of the label starts where the layout measured it; within an item the glyphs follow
// the face's own advances, scaled as the text would be.
bool GlyphLabels::place_glyphs(const Face& face, const DisplayItem& item, QPointF at, double factor,
                               double pixels_per_twip) {
  const std::string& text = item.text;
  // Glyphs are placed on the baseline, so the label's top y is moved down by the ascent, scaled
  // from the reference size to the drawn size.
  const double baseline = at.y() + face.ascent * factor;
  const auto place = [&](std::size_t begin, std::size_t length, double dx) {
    // dx is in twips, like the layout's measurements, and is converted to pixels; advances are in
    // reference pixels and are scaled by factor.
    double x = at.x() + dx * pixels_per_twip;
    for (std::size_t i = begin; i < begin + length; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      // On false, glyphs already appended for this item are left in place, and add() trims them
      // back.
      if (c >= 128 || c < 32) return false;
      // A space adds no glyph but still advances x.
      if (c != ' ') {
        if (face.glyph[c] == 0) return false;
        indexes_.append(face.glyph[c]);
        positions_.append(QPointF(x, baseline));
      }
      x += face.advance[c] * factor;
    }
    return true;
  };
  if (item.pieces.empty()) return place(0, text.size(), 0);
  for (const TextPiece& piece : item.pieces) {
    // A piece that runs past the text rejects the whole label rather than reading beyond it.
    if (piece.begin + piece.length > text.size()) return false;
    if (!place(piece.begin, piece.length, piece.dx)) return false;
  }
  return true;
}

bool GlyphLabels::add(QPainter& painter, const DisplayItem& item, double pixels_per_twip) {
  const Face& f = face(item.font.name);
  if (!f.reference.isValid()) return false;
  const double pixel_size = item.font.size * kTwipsPerPoint * pixels_per_twip;
  // For example, a pixel_size of 12 gives factor 0.05, so a reference advance of 120 becomes 6
  // pixels.
  const double factor = pixel_size / kReferencePixelSize;
  const QPointF at(item.x1 * pixels_per_twip, item.y1 * pixels_per_twip);
  // A run holds one font, one size and one colour, so a change in any of them draws what has been
  // gathered first.
  if (!indexes_.isEmpty() &&
      (item.color != color_ || pixel_size != run_size_ || item.font.name != run_name_)) {
    flush(painter);
  }
  // kept marks where this item's glyphs begin, so a rejected item is cut back without touching
  // earlier labels.
  const auto kept = indexes_.size();
  if (!place_glyphs(f, item, at, factor, pixels_per_twip)) {
    indexes_.resize(kept);
    positions_.resize(kept);
    return false;
  }
  // The run's font, size, colour and pen are recorded only when this item started the run. A label
  // made only of spaces adds no glyphs and starts no run.
  if (kept == 0 && !indexes_.isEmpty()) {
    run_.setRawFont(sized(item.font.name, f, pixel_size));
    run_name_ = item.font.name;
    run_size_ = pixel_size;
    color_ = item.color;
    // The pen is remembered because flush may run after the painter's pen has changed to another
    // colour.
    pen_color_ = painter.pen().color();
  }
  if (!item.bars.empty()) {
    // Overbars are drawn at once in the painter's current pen, while the glyphs wait for flush.
    draw_overbars(painter, item.bars, at, f.ascent * factor, f.cap_height * factor,
                  f.line_width * factor, pixels_per_twip);
  }
  return true;
}

void GlyphLabels::flush(QPainter& painter) {
  if (indexes_.isEmpty()) return;
  run_.setGlyphIndexes(indexes_);
  run_.setPositions(positions_);
  const QPen pen = painter.pen();
  // The pen is switched only when it differs from the run's colour, and it is restored afterwards.
  if (pen.color() != pen_color_) painter.setPen(pen_color_);
  // Positions are already in device pixels, so the run is drawn at the origin.
  painter.drawGlyphRun(QPointF(0, 0), run_);
  if (pen.color() != pen_color_) painter.setPen(pen);
  indexes_.clear();
  positions_.clear();
}

}  // namespace kyrenite
