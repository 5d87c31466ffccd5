/*
 * Turns a Session into JSON text and reads such text back, refusing it as a whole when any value
 * is unusable. write_session builds an ordered document with format and version first, then nested
 * objects for lattice, direction, turn, crystal, Wulff net, printer and holder. It adds the
 * optional parts only when they are set. read_session checks format and version and copies
 * `start`. It then runs the read_* helpers through one Reader, whose nested readers hand their
 * first problem back through adopt. Overlays, the user's data and the second crystal are read
 * afterwards by their own functions. A key left out keeps its value from `start`.
 */
#include "session/session.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "model/constants.h"
#include "session/second_crystal_session.h"
#include "session/session_data_json.h"
#include "session/session_overlays.h"

namespace kyrenite {

// Builds both messages from the full key. For example, key "lattice.a" is named in the Japanese
// and the English text alike. Reader::fail and read_net call it with dotted names.
SessionProblem bad_value(const std::string& key, const std::string& why) {
  return {key, "セッションの " + key + " の値が使えません（" + why + "）",
          "session key '" + key + "': " + why};
}

namespace {

// Ordered, so a saved session reads from its format and version down.
using json = nlohmann::ordered_json;

// Which ends of a range a value may take.
enum class Ends { closed, open_low, open };

// Reads the keys present, checking each; the first unusable value stops the reading.
class Reader {
 public:
  // The Reader keeps only a reference, so the document must outlive it. Nested readers refer into
  // the same document.
  explicit Reader(const json& document) : document_(document) {}

  // An absent key leaves target unchanged. Ends::closed accepts both bounds, open_low excludes
  // only low, and open excludes both. For example, with (0, 180) open an alpha of 180 is refused
  // and 179.9 passes; map_diameter with open_low refuses 0 and accepts 20.
  void number(const char* key, double& target, double low, double high, Ends ends = Ends::closed) {
    const json* value = find(key);
    if (value == nullptr) return;
    if (!value->is_number()) return fail(key, "not a number");
    const double x = value->get<double>();
    const bool above = ends == Ends::closed ? x >= low : x > low;
    const bool below = ends == Ends::open ? x < high : x <= high;
    if (!std::isfinite(x) || !above || !below) {
      return fail(key, "outside " + range_text(low, high, ends));
    }
    target = x;
  }

  // The value is read through number into a copy, so a refused value leaves target alone. The
  // second find tells an absent key, where x still holds the old target, from a read one. For
  // example, label_size 2.5 fails as not whole and 51 fails the range. The cast cannot overflow
  // because x already lies within the int bounds given.
  void whole(const char* key, int& target, int low, int high) {
    double x = target;
    number(key, x, low, high);
    if (problem.has_value() || find(key) == nullptr) return;
    if (x != std::floor(x)) return fail(key, "not a whole number");
    target = static_cast<int>(x);
  }

  void flag(const char* key, bool& target) {
    const json* value = find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) return fail(key, "not true or false");
    target = value->get<bool>();
  }

  void text(const char* key, std::string& target) {
    const json* value = find(key);
    if (value == nullptr) return;
    if (!value->is_string()) return fail(key, "not a text");
    target = value->get<std::string>();
  }

  // The word must match exactly, case included. The list of known words is built while scanning,
  // so it is complete only when nothing matched, which is the only case that uses it. For example,
  // "side" for hemisphere gives not one of "upper", "lower", "both".
  template <class Enum>
  void choice(const char* key, Enum& target,
              std::initializer_list<std::pair<const char*, Enum>> words) {
    std::string word;
    text(key, word);
    if (problem.has_value() || find(key) == nullptr) return;
    std::string known;
    for (const auto& [name, value] : words) {
      if (word == name) {
        target = value;
        return;
      }
      known += std::string(known.empty() ? "" : ", ") + "\"" + name + "\"";
    }
    fail(key, "not one of " + known);
  }

  // Three whole indices, not all zero, each within ±limit.
  void indices(const char* key, std::optional<std::array<int, 3>>& target, int limit) {
    const json* value = find(key);
    if (value == nullptr) return;
    if (!value->is_array() || value->size() != 3) return fail(key, "not three indices");
    std::array<int, 3> read{};
    for (std::size_t i = 0; i < 3; ++i) {
      const json& x = (*value)[i];
      // The value is read as long long for the range test, so out-of-int values are compared
      // without narrowing; get<int> runs only after the test passes. With a limit of 1000, [1, -1,
      // 1001] is refused.
      if (!x.is_number_integer() || std::abs(x.get<long long>()) > limit) {
        return fail(key, "not three whole numbers within ±" + std::to_string(limit));
      }
      read[i] = x.get<int>();
    }
    // Refuses [0, 0, 0], which names no plane or axis.
    if (read == std::array<int, 3>{}) return fail(key, "the zero vector");
    target = read;
  }

  // Also returns false once a problem is recorded, because find stops looking then.
  bool has(const char* key) const { return find(key) != nullptr; }

  // A rule between values read; `key` is named when it fails.
  void check(bool holds, const char* key, const std::string& why) {
    if (!holds) fail(key, why);
  }

  // The keys of a nested object, read with their full dotted name.
  Reader nested(const char* key) {
    const json* value = find(key);
    static const json empty = json::object();
    Reader inner((value != nullptr && value->is_object()) ? *value : empty);
    inner.prefix_ = prefix_ + key + ".";
    if (value != nullptr && !value->is_object()) fail(key, "not an object");
    return inner;
  }

  // Keeps only the first problem: the inner one is taken only when this reader has none.
  void adopt(const Reader& inner) {
    if (!problem && inner.problem) problem = inner.problem;
  }

  // Public so that callers such as read_net can record a rule spanning several fields.
  std::optional<SessionProblem> problem;

 private:
  const json* find(const char* key) const {
    // Once a problem is recorded, every lookup reports the key as absent. Every later read, nested
    // reader and has call then does nothing.
    if (problem.has_value()) return nullptr;
    const auto it = document_.find(key);
    return it == document_.end() ? nullptr : &*it;
  }

  void fail(const char* key, const std::string& why) {
    if (!problem) problem = bad_value(prefix_ + key, why);
  }

  // Uses a round bracket for an excluded end. The low end is excluded under open_low and open, the
  // high end only under open.
  static std::string range_text(double low, double high, Ends ends) {
    const auto text = [](double x) { return json(x).dump(); };
    return (ends == Ends::closed ? "[" : "(") + text(low) + ", " + text(high) +
           (ends == Ends::open ? ")" : "]");
  }

  const json& document_;
  std::string prefix_;
};

// An upper bound for values with no real upper limit, so the range stays finite and the message
// can print it.
constexpr double kHuge = 1e300;
// Indices of a form beyond this are no plane anyone draws.
constexpr int kMostIndex = 1000;
// Enough for a turn typed with three decimals.
constexpr double kTurnLengthTolerance = 0.01;
// The map centre stays on the A4 page across, and within the window's own setting (30000 twips)
// down.
constexpr double kFurthestCentreY = 30000;

// Lengths must be above zero, angles strictly between 0 and 180, and h, k, l any finite numbers.
// The enum words, flags and sizes sit at the top level of the document.
void read_inputs(Reader& read, ProjectionInputs& in) {
  Reader lattice = read.nested("lattice");
  lattice.number("a", in.cell.a, 0, kHuge, Ends::open_low);
  lattice.number("b", in.cell.b, 0, kHuge, Ends::open_low);
  lattice.number("c", in.cell.c, 0, kHuge, Ends::open_low);
  lattice.number("alpha", in.cell.alpha, 0, 180, Ends::open);
  lattice.number("beta", in.cell.beta, 0, 180, Ends::open);
  lattice.number("gamma", in.cell.gamma, 0, 180, Ends::open);
  read.adopt(lattice);
  Reader direction = read.nested("direction");
  direction.number("h", in.direction.x, -kHuge, kHuge);
  direction.number("k", in.direction.y, -kHuge, kHuge);
  direction.number("l", in.direction.z, -kHuge, kHuge);
  read.adopt(direction);
  read.choice("direction_kind", in.direction_kind,
              {{"plane", DirectionKind::plane}, {"axis", DirectionKind::axis}});
  read.choice("shown", in.shown, {{"planes", ShownKind::planes}, {"axes", ShownKind::axes}});
  read.choice("projection", in.projection,
              {{"stereographic", ProjectionKind::stereographic},
               {"equal-area", ProjectionKind::equal_area}});
  read.choice(
      "hemisphere", in.hemisphere,
      {{"upper", Hemisphere::upper}, {"lower", Hemisphere::lower}, {"both", Hemisphere::both}});
  read.flag("symmetric", in.symmetric);
  read.number("range", in.range, 0, 20);
  read.number("diameter", in.diameter, 0, 20);
  read.number("map_diameter", in.map_diameter, 0, 20, Ends::open_low);
  read.whole("label_size", in.label_size, 1, 50);
  Reader turn = read.nested("turn");
  turn.number("cos", in.turn.cos, -1, 1);
  turn.number("sin", in.turn.sin, -1, 1);
  read.adopt(turn);
  // A turn is a unit vector in the plane; (0, 0) would turn the whole picture into one point.
  const double length = std::hypot(in.turn.cos, in.turn.sin);
  // The test runs on the turn after reading, so a key left out brings start's value into it. Saved
  // cos 0.6 with sin missing and start sin 0 gives length 0.6 and is refused; cos 0.707 with sin
  // 0.707 gives about 0.99985 and passes.
  read.check(std::fabs(length - 1) <= kTurnLengthTolerance, "turn",
             "cos and sin are not a unit vector (its length is " + json(length).dump() + ")");
  read.flag("allowed_only", in.allowed_only);
  read.flag("declutter", in.declutter);
  read.flag("overbar", in.overbar);
  read.flag("symmetry", in.symmetry);
  // Each index must be an integer within ±1000, and not all three zero. An absent key leaves
  // family as start had it.
  read.indices("family", in.family, kMostIndex);
}

// Bounds: intervals 1 to 90, widths 1 to 100, colours 0 to 15, styles 0 to 6.
void read_net(Reader& read, WulffNet& net) {
  Reader r = read.nested("wulff_net");
  r.flag("on", net.on);
  NetStyle& s = net.style;
  r.whole("thick_interval", s.thick_interval, 1, 90);
  r.whole("thin_interval", s.thin_interval, 1, 90);
  r.whole("thick_width", s.thick_width, 1, 100);
  r.whole("thin_width", s.thin_width, 1, 100);
  r.whole("thick_color", s.thick_color, 0, 15);
  r.whole("thin_color", s.thin_color, 0, 15);
  r.whole("thick_style", s.thick_style, 0, 6);
  r.whole("thin_style", s.thin_style, 0, 6);
  read.adopt(r);
  // The steppers keep the thin net finer than the thick one.
  if (!read.problem && s.thin_interval >= s.thick_interval) {
    // Set directly because the rule spans two keys and needs the dotted name. It fills the problem
    // only when none is recorded, and compares the values after reading, start's included. Thick
    // 10 with thin 10 is refused.
    read.problem = bad_value("wulff_net.thin_interval", "not below thick_interval");
  }
}

// The tilt readings and the reach flag sit inside "holder" in the file, though the session keeps
// them in holder_tilt and holder_reach, just as write_session writes them.
void read_holder(Reader& read, Session& session) {
  Reader r = read.nested("holder");
  HolderSettings& h = session.holder;
  r.number("alpha_axis_deg", h.alpha_axis_deg, -360, 360);
  r.number("alpha_limit_deg", h.alpha_limit_deg, 0, 90);
  r.number("beta_limit_deg", h.beta_limit_deg, 0, 90);
  r.flag("alpha_flipped", h.alpha_flipped);
  r.flag("beta_flipped", h.beta_flipped);
  r.number("alpha_deg", session.holder_tilt.alpha_deg, -180, 180);
  r.number("beta_deg", session.holder_tilt.beta_deg, -180, 180);
  r.flag("reach_shown", session.holder_reach);
  read.adopt(r);
}

// centre_x must lie from 0 to kA4Width and centre_y from 0 to kFurthestCentreY; limit_r has no
// real upper bound.
void read_printer(Reader& read, PrinterSettings& printer) {
  Reader r = read.nested("printer");
  r.number("limit_r", printer.limit_r, 0, kHuge);
  r.number("centre_x", printer.centre_x, 0, kA4Width);
  r.number("centre_y", printer.centre_y, 0, kFurthestCentreY);
  r.whole("font_size", printer.font_size, 1, 100);
  read.adopt(r);
}

}  // namespace

std::string write_session(const Session& s) {
  const ProjectionInputs& in = s.inputs;
  const NetStyle& n = s.net.style;
  // The ordered document keeps the key order written here, so format and version open the file.
  // The enum words match those read_inputs accepts.
  json document = {
      {"format", kSessionFormat},
      {"version", kSessionVersion},
      {"lattice",
       {{"a", in.cell.a},
        {"b", in.cell.b},
        {"c", in.cell.c},
        {"alpha", in.cell.alpha},
        {"beta", in.cell.beta},
        {"gamma", in.cell.gamma}}},
      {"direction", {{"h", in.direction.x}, {"k", in.direction.y}, {"l", in.direction.z}}},
      {"direction_kind", in.direction_kind == DirectionKind::plane ? "plane" : "axis"},
      {"shown", in.shown == ShownKind::planes ? "planes" : "axes"},
      {"projection", in.projection == ProjectionKind::equal_area ? "equal-area" : "stereographic"},
      {"hemisphere", in.hemisphere == Hemisphere::lower  ? "lower"
                     : in.hemisphere == Hemisphere::both ? "both"
                                                         : "upper"},
      {"symmetric", in.symmetric},
      {"range", in.range},
      {"diameter", in.diameter},
      {"map_diameter", in.map_diameter},
      {"label_size", in.label_size},
      {"turn", {{"cos", in.turn.cos}, {"sin", in.turn.sin}}},
      {"allowed_only", in.allowed_only},
      {"declutter", in.declutter},
      {"overbar", in.overbar},
      {"crystal",
       {{"file", s.crystal_file},
        {"block", s.crystal_block},
        {"space_group", s.space_group},
        {"intensity", s.intensity}}},
      {"wulff_net",
       {{"on", s.net.on},
        {"thick_interval", n.thick_interval},
        {"thin_interval", n.thin_interval},
        {"thick_width", n.thick_width},
        {"thin_width", n.thin_width},
        {"thick_color", n.thick_color},
        {"thin_color", n.thin_color},
        {"thick_style", n.thick_style},
        {"thin_style", n.thin_style}}},
      {"printer",
       {{"limit_r", s.printer.limit_r},
        {"centre_x", s.printer.centre_x},
        {"centre_y", s.printer.centre_y},
        {"font_size", s.printer.font_size}}},
      {"holder",
       {{"alpha_axis_deg", s.holder.alpha_axis_deg},
        {"alpha_limit_deg", s.holder.alpha_limit_deg},
        {"beta_limit_deg", s.holder.beta_limit_deg},
        {"alpha_flipped", s.holder.alpha_flipped},
        {"beta_flipped", s.holder.beta_flipped},
        {"alpha_deg", s.holder_tilt.alpha_deg},
        {"beta_deg", s.holder_tilt.beta_deg},
        {"reach_shown", s.holder_reach}}},
  };
  // write_overlays adds its own keys to this document; read_overlays reads them back from the same
  // document.
  write_overlays(in.overlays, document);
  // Written only when the window's language was set; without the key, a reading keeps start's
  // language.
  if (s.language) document["language"] = *s.language == Language::en ? "en" : "ja";
  // Left out when empty. read_data_document would then read no part and leave the data empty.
  if (!s.data.empty()) document["data"] = data_document(s.data);
  // The overlays are kept only when on, so a session without them reads as before.
  if (in.symmetry) document["symmetry"] = true;
  // Written as its three indices, which read_inputs reads back as "family".
  if (in.family) document["family"] = *in.family;
  // Left out while off, which read_second_crystal reads back as off.
  if (s.second.on) document["second_crystal"] = second_crystal_json(s.second);
  // A path in another encoding must not stop the save: bytes that are not UTF-8 are replaced.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<Session, SessionProblem> read_session(std::string_view text, const Session& start) {
  // Parsing with no callback and exceptions off turns broken or cut-off text into a discarded
  // value rather than a throw.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    return SessionProblem{"", "セッションのファイルが壊れているか途中で切れています",
                          "not a complete JSON document (damaged or truncated)"};
  }
  // A document that is not an object gets end() here, so it fails the same format test as one
  // without the key.
  const auto format = document.is_object() ? document.find("format") : document.end();
  if (format == document.end() || *format != kSessionFormat) {
    return SessionProblem{"format", "Kyrenite のセッションのファイルではありません",
                          "not a Kyrenite session (its \"format\" is not \"kyrenite-session\")"};
  }
  const auto version = document.find("version");
  // The version must be an integer of at least 1, so 0 or the text "1" is refused.
  if (version == document.end() || !version->is_number_integer() || *version < 1) {
    return SessionProblem{"version", "セッションの版 (version) がありません",
                          "no usable \"version\""};
  }
  // Versions up to kSessionVersion are read. While that is 1, a version of 2 is refused.
  if (*version > kSessionVersion) {
    return SessionProblem{"version",
                          "このセッションは新しい版の Kyrenite で保存されたので開けません",
                          "saved by a newer Kyrenite (version " + version->dump() +
                              "; this one reads up to " + std::to_string(kSessionVersion) + ")"};
  }
  // Works on a copy, so `start` is never changed and each key left out keeps start's value.
  Session session = start;
  Reader read(document);
  read_inputs(read, session.inputs);
  Reader crystal = read.nested("crystal");
  crystal.text("file", session.crystal_file);
  crystal.text("block", session.crystal_block);
  crystal.text("space_group", session.space_group);
  crystal.text("intensity", session.intensity);
  // The test runs on the intensity after reading, so start's value is also tested when the key is
  // absent.
  crystal.check(
      session.intensity.empty() || session.intensity == "xray" || session.intensity == "electron",
      "intensity", "not one of \"\", \"xray\", \"electron\"");
  read.adopt(crystal);
  read_net(read, session.net);
  read_printer(read, session.printer);
  read_holder(read, session);
  // Without the key, session.language stays as start had it. The ja default is replaced when the
  // word matches; on a mismatch the problem is returned below.
  if (read.has("language")) {
    Language language = Language::ja;
    read.choice("language", language, {{"ja", Language::ja}, {"en", Language::en}});
    session.language = language;
  }
  // The Reader's problem is returned first. Overlays, data and second crystal are read only
  // afterwards, and each returns its own first problem.
  if (read.problem) return *read.problem;
  if (auto problem = read_overlays(document, session.inputs.overlays)) return *problem;
  // The data object is read only when present, and read_data_document then replaces session.data
  // as a whole.
  const auto data = document.find("data");
  if (data != document.end()) {
    if (auto problem = read_data_document(*data, session.data)) return *problem;
  }
  // A missing "second_crystal" key sets second.on to false; other problems are returned as found.
  if (auto problem = read_second_crystal(document, session.second)) return *problem;
  return session;
}

}  // namespace kyrenite
