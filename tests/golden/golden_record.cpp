/*
 * Turns a golden case into a text record. apply fills the projection inputs, Wulff net and printer
 * settings from the case, leaving start values for absent keys. record_case checks the inputs,
 * runs the pipeline onto a canvas, prints the report into a window list, and writes each display
 * list and the pole, axis and zone tables as sections. Unless page=0, it then writes the printed
 * page. Each section opens with "# title count", and each item is one line whose numbers come from
 * number() so compare_records can read them back.
 */
#include <cstdio>
#include <string>

#include "geometry/input_check.h"
#include "geometry/vector_functions.h"
#include "golden_case.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "scene/pipeline.h"
#include "scene/print_page.h"
#include "support/report_surface.h"

namespace kyrenite::golden {
namespace {

// %.12g keeps twelve significant digits (1/3 gives 0.333333333333), well inside the 1e-9 relative
// tolerance of the comparison.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

struct Settings {
  ProjectionInputs inputs;
  WulffNet net;
  PrinterSettings printer;
};

// List settings are read by position: six numbers for lattice, three for dir, eight for style and
// four for printer. Single-valued keys use their first number.
Settings apply(const GoldenCase& c) {
  Settings all;
  ProjectionInputs& s = all.inputs;
  if (c.has("lattice")) {
    const auto v = c.numbers("lattice");
    s.cell = {v[0], v[1], v[2], v[3], v[4], v[5]};
  }
  if (c.has("dir")) {
    const auto v = c.numbers("dir");
    s.direction = {v[0], v[1], v[2]};
  }
  // kind and show default to plane and planes when absent; any other value selects axis or axes.
  const bool plane_kind = !c.has("kind") || c.settings.at("kind") == "plane";
  s.direction_kind = plane_kind ? DirectionKind::plane : DirectionKind::axis;
  const bool planes_shown = !c.has("show") || c.settings.at("show") == "planes";
  s.shown = planes_shown ? ShownKind::planes : ShownKind::axes;
  // sym, declutter, overbar and net are switched on by their presence alone, whatever their value.
  s.symmetric = c.has("sym");
  if (c.has("range")) s.range = c.numbers("range")[0];
  if (c.has("dia")) s.diameter = c.numbers("dia")[0];
  if (c.has("mapd")) s.map_diameter = c.numbers("mapd")[0];
  if (c.has("label")) s.label_size = static_cast<int>(c.numbers("label")[0]);
  if (c.has("turn")) {
    // The turn is stored as a cosine and sine pair from d_cos and d_sin, not as the angle itself.
    const double turn = c.numbers("turn")[0];
    s.turn = {d_cos(turn), d_sin(turn)};
  }
  s.declutter = c.has("declutter");
  s.overbar = c.has("overbar");
  all.net.on = c.has("net");
  if (c.has("style")) {
    const auto v = c.numbers("style");
    NetStyle& n = all.net.style;
    n.thick_interval = static_cast<int>(v[0]), n.thin_interval = static_cast<int>(v[1]);
    n.thick_width = static_cast<int>(v[2]), n.thin_width = static_cast<int>(v[3]);
    n.thick_color = static_cast<int>(v[4]), n.thin_color = static_cast<int>(v[5]);
    n.thick_style = static_cast<int>(v[6]), n.thin_style = static_cast<int>(v[7]);
  }
  if (c.has("printer")) {
    const auto v = c.numbers("printer");
    // The four printer values fill PrinterSettings in declared order, the last cast to int.
    all.printer = {v[0], v[1], v[2], static_cast<int>(v[3])};
  }
  return all;
}

// A label's items by where they start in it; bars over digits follow a "|".
std::string piece_offsets(const DisplayItem& item) {
  // A label without pieces adds nothing, so its line ends at the text.
  if (item.pieces.empty()) return {};
  // Starting with a tab puts the offsets inside the label's tab-led word, so compare_records
  // checks them exactly, not with tolerance.
  std::string out = "\t@";
  for (const TextPiece& piece : item.pieces) out += " " + number(piece.dx);
  if (!item.bars.empty()) out += " |";
  for (const Overbar& bar : item.bars) out += " " + number(bar.from) + ":" + number(bar.to);
  return out;
}

// An item as its kind's letter and its role, then its place and size, then its pen.
std::string item_line(const DisplayItem& item) {
  // Every kind ends with the same pen: color, width and style.
  const std::string pen = " " + std::to_string(item.color) + " " + std::to_string(item.width) +
                          " " + std::to_string(item.style);
  const std::string role = std::string(" ") + role_name(item.role) + " ";
  switch (item.kind) {
    case DisplayItem::Kind::line:
      return "L" + role + number(item.x1) + " " + number(item.y1) + " " + number(item.x2) + " " +
             number(item.y2) + pen;
    case DisplayItem::Kind::circle:
      return "C" + role + number(item.x1) + " " + number(item.y1) + " " + number(item.r) + pen;
    case DisplayItem::Kind::arc:
      return "A" + role + number(item.x1) + " " + number(item.y1) + " " + number(item.r) + " " +
             number(item.start) + " " + number(item.end) + pen;
    case DisplayItem::Kind::text:
      return "T" + role + number(item.x1) + " " + number(item.y1) + " " + number(item.font.size) +
             pen + " " + item.font.name + "\t" + item.text + piece_offsets(item);
    case DisplayItem::Kind::symbol:
      return "S" + role + number(item.x1) + " " + number(item.y1) + " " + number(item.r) + " " +
             number(item.angle) + " " + std::to_string(item.order) + " " +
             std::to_string(item.rotoinversion) + pen;
  }
  return {};
}

std::string section(const std::string& title, const DisplayList& list) {
  // The item count in the header makes a missing or extra item show up already at the section's
  // first line.
  std::string out = "# " + title + " " + std::to_string(list.items().size()) + "\n";
  for (const DisplayItem& item : list.items()) out += item_line(item) + "\n";
  return out;
}

std::string table(const std::string& title, const std::vector<TableEntry>& entries) {
  std::string out = "# " + title + " " + std::to_string(entries.size()) + "\n";
  for (const TableEntry& e : entries) {
    // Eight columns: the three indices, then p's two coordinates and v's three components.
    const double columns[] = {double(e.i), double(e.j), double(e.k), e.p.x,
                              e.p.y,       e.v.x,       e.v.y,       e.v.z};
    for (int column = 0; column < 8; ++column) {
      out += (column ? " " : "") + number(columns[column]);
    }
    out += "\n";
  }
  return out;
}

// The zones by their axis-table entries; the traces work out each zone's poles as they draw.
std::string zones(const Tables& tables) {
  // Each zone is recorded only as its index into the axis table.
  std::string out = "# zones " + std::to_string(tables.zones.size()) + "\n";
  for (const int axis : tables.zones) out += std::to_string(axis) + "\n";
  return out;
}

}  // namespace

std::string record_case(const GoldenCase& c) {
  const Settings all = apply(c);
  // A refused input records only the refusal header and its English message, with no drawing.
  if (const auto problem = check_inputs(all.inputs)) {
    return "# refused\n" + problem->message_en + "\n";
  }
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  // The printer's limit_r is passed to the pipeline, so printer settings affect the canvas as well
  // as the page.
  const Projection projection = calc_and_draw(all.inputs, all.net, all.printer.limit_r, canvas);
  DisplayList window(kWindowWidth, kWindowHeight);
  print_report(projection.report, window);
  std::string out = section("canvas", canvas) + section("window", window);
  out += table("poles", projection.tables.poles) + table("axes", projection.tables.axes) +
         zones(projection.tables);
  // Only page=0 skips the page; any other value, or no page key, records it.
  if (c.has("page") && c.settings.at("page") == "0") return out;
  DisplayList page(kA4PrintableWidth, kA4PrintableHeight);
  print_projection(all.inputs, projection.tables, all.net, all.printer, page);
  return out + section("page", page);
}

}  // namespace kyrenite::golden
