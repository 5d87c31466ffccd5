/*
 * Serialises a display list as one JSON object holding the picture's width and height and an items
 * array, one item per line. write_item writes each item as an object in a fixed order: type, the
 * kind's geometry fields, then colour, width, style and role. ObjectWriter opens the brace when it
 * is built, puts commas between fields, and closes the brace when it goes out of scope, so one
 * writer's lifetime must span exactly one object's fields. All numbers pass through json_number
 * and all strings through json_string.
 */
#include <cmath>
#include <cstdio>

#include "render/number_format.h"
#include "render/picture_writers.h"

namespace kyrenite {
namespace {

// JSON has no infinity or NaN; such a coordinate becomes null rather than an unreadable file.
std::string json_number(double value) {
  return std::isfinite(value) ? round_trip_number(value) : std::string("null");
}

std::string json_string(const std::string& utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      // The byte is below 0x20, so %04x always writes four digits: six characters plus the
      // terminator fit in eight.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// The destructor writes the closing brace, so an object ends when its writer leaves scope. Copying
// is deleted so that no two writers close the same object.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  void field(const char* name, const std::string& json_value) {
    // first_ is true only for the opening field, so a comma goes between fields and never before
    // the first.
    if (!first_) out_ += ',';
    first_ = false;
    out_ += json_string(name) + ':' + json_value;
  }
  void number(const char* name, double value) { field(name, json_number(value)); }

 private:
  std::string& out_;
  bool first_ = true;
};

// Where each printed item of a label starts, relative to the label's x.
std::string pieces_json(const DisplayItem& item) {
  std::string out = "[";
  for (const TextPiece& piece : item.pieces) {
    // out starts as "[" with size 1, so a comma precedes every piece but the first.
    if (out.size() > 1) out += ',';
    // The writer lives only for this loop body, so each piece's closing brace is written before
    // the next comma.
    ObjectWriter object(out);
    object.number("dx", piece.dx);
    object.field("text", json_string(item.text.substr(piece.begin, piece.length)));
  }
  return out + ']';
}

// Each bar as [from, to], relative to the label's x; its height is the renderer's.
std::string bars_json(const DisplayItem& item) {
  std::string out = "[";
  for (const Overbar& bar : item.bars) {
    if (out.size() > 1) out += ',';
    out += '[' + json_number(bar.from) + ',' + json_number(bar.to) + ']';
  }
  return out + ']';
}

const char* kind_name(DisplayItem::Kind kind) {
  switch (kind) {
    case DisplayItem::Kind::line:
      return "line";
    case DisplayItem::Kind::circle:
      return "circle";
    case DisplayItem::Kind::arc:
      return "arc";
    case DisplayItem::Kind::text:
      return "text";
    case DisplayItem::Kind::symbol:
      return "symbol";
  }
  // Reached only for a value outside the five named kinds; the type is then written as an empty
  // string.
  return "";
}

void write_geometry(ObjectWriter& object, const DisplayItem& item) {
  // For symbols, order and rotoinversion come before the position keys in the object.
  if (item.kind == DisplayItem::Kind::symbol) {
    object.number("order", item.order);
    object.number("rotoinversion", item.rotoinversion);
  }
  const bool is_line = item.kind == DisplayItem::Kind::line;
  // Lines call their first point x1,y1 and every other kind calls it x,y; both are read from x1
  // and y1.
  object.number(is_line ? "x1" : "x", item.x1);
  object.number(is_line ? "y1" : "y", item.y1);
  switch (item.kind) {
    case DisplayItem::Kind::line:
      object.number("x2", item.x2);
      object.number("y2", item.y2);
      break;
    case DisplayItem::Kind::arc:
      object.number("r", item.r);
      object.number("start", item.start);
      object.number("end", item.end);
      break;
    case DisplayItem::Kind::circle:
      object.number("r", item.r);
      // fill is written only for a filled circle; a missing key means unfilled.
      if (item.filled) object.field("fill", "true");
      break;
    case DisplayItem::Kind::text:
      object.number("w", item.w);
      object.number("h", item.h);
      object.field("text", json_string(item.text));
      object.number("size", item.font.size);
      object.field("font", json_string(item.font.name));
      if (!item.pieces.empty()) object.field("pieces", pieces_json(item));
      if (!item.bars.empty()) object.field("overbars", bars_json(item));
      break;
    case DisplayItem::Kind::symbol:
      object.number("r", item.r);
      object.number("angle", item.angle);
      break;
  }
}

void write_item(std::string& out, const DisplayItem& item) {
  ObjectWriter object(out);
  object.field("type", json_string(kind_name(item.kind)));
  write_geometry(object, item);
  object.number("color", item.color);
  object.number("width", item.width);
  object.number("style", item.style);
  object.field("role", json_string(role_name(item.role)));
}

}  // namespace

// Items are joined by ",\n" and the array closes on its own line. An empty list therefore gives
// "items":[ followed by a line holding ]}.
std::string display_list_json(const DisplayList& list) {
  std::string out = "{\"width\":" + json_number(list.width()) +
                    ",\"height\":" + json_number(list.height()) + ",\"items\":[";
  bool first = true;
  for (const DisplayItem& item : list.items()) {
    out += first ? "\n" : ",\n";
    first = false;
    write_item(out, item);
  }
  out += "\n]}\n";
  return out;
}

}  // namespace kyrenite
