/*
 * Writes and reads the cone overlays and the Kikuchi band settings of a session document. Writing
 * leaves out a key that would hold nothing new. Reading checks each value and stops at the first
 * unusable one, returning a problem that names its key, such as "cones.2.angle". The readers work
 * on a copy and assign it only after every check passes, so a refused document leaves the caller's
 * overlays as they were.
 */
#include "session/session_overlays.h"

#include <cmath>
#include <string>

#include "model/inputs.h"

namespace kyrenite {
namespace {

using json = nlohmann::ordered_json;

// A missing key, a value that is not a number, and an infinite or NaN value all give nullopt, so
// callers treat them alike.
std::optional<double> finite_number(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  const double x = it->get<double>();
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

std::optional<SessionProblem> read_cone(const json& item, const std::string& key, Cone& cone) {
  if (!item.is_object()) return bad_value(key, "not an object");
  const auto h = finite_number(item, "h"), k = finite_number(item, "k"),
             l = finite_number(item, "l");
  if (!h || !k || !l) return bad_value(key, "h, k and l are not all numbers");
  if (*h == 0 && *k == 0 && *l == 0) return bad_value(key, "the indices 0 0 0 name no direction");
  const auto angle = finite_number(item, "angle");
  // Both ends are excluded: an angle of 0 or of 180 is refused.
  if (!angle || !(*angle > 0 && *angle < 180)) return bad_value(key + ".angle", "outside (0, 180)");
  const auto kind = item.find("kind");
  if (kind == item.end() || !kind->is_string() || (*kind != "plane" && *kind != "axis")) {
    return bad_value(key + ".kind", "not one of \"plane\", \"axis\"");
  }
  cone = {{*h, *k, *l}, *kind == "plane" ? DirectionKind::plane : DirectionKind::axis, *angle};
  return std::nullopt;
}

std::optional<SessionProblem> read_kikuchi(const json& value, KikuchiBands& kikuchi) {
  if (!value.is_object()) return bad_value("kikuchi", "not an object");
  // Keys absent from the object keep the values the caller passed in.
  KikuchiBands read = kikuchi;
  if (const auto on = value.find("on"); on != value.end()) {
    if (!on->is_boolean()) return bad_value("kikuchi.on", "not true or false");
    read.on = on->get<bool>();
  }
  if (value.contains("kilovolts")) {
    const auto kv = finite_number(value, "kilovolts");
    if (!kv || !(*kv > 0)) return bad_value("kikuchi.kilovolts", "not a voltage above 0");
    read.kilovolts = *kv;
  }
  kikuchi = read;
  return std::nullopt;
}

}  // namespace

void write_overlays(const Overlays& overlays, json& document) {
  if (!overlays.cones.empty()) {
    json cones = json::array();
    for (const Cone& c : overlays.cones) {
      cones.push_back({{"h", c.indices.x},
                       {"k", c.indices.y},
                       {"l", c.indices.z},
                       {"kind", c.kind == DirectionKind::plane ? "plane" : "axis"},
                       {"angle", c.angle}});
    }
    document["cones"] = cones;
  }
  // A default-constructed KikuchiBands supplies the starting voltage to compare against.
  const KikuchiBands start;
  if (overlays.kikuchi.on || overlays.kikuchi.kilovolts != start.kilovolts) {
    document["kikuchi"] = {{"on", overlays.kikuchi.on}, {"kilovolts", overlays.kikuchi.kilovolts}};
  }
}

std::optional<SessionProblem> read_overlays(const json& document, Overlays& overlays) {
  Overlays read = overlays;
  if (const auto cones = document.find("cones"); cones != document.end()) {
    if (!cones->is_array()) return bad_value("cones", "not a list");
    // A list that is present replaces the start's cones entirely; an empty list leaves none.
    read.cones.clear();
    for (std::size_t n = 0; n < cones->size(); ++n) {
      Cone cone;
      // The key carries the item's position, so a bad angle on the third cone is reported as
      // cones.2.angle.
      if (auto problem = read_cone((*cones)[n], "cones." + std::to_string(n), cone)) {
        return problem;
      }
      read.cones.push_back(cone);
    }
  }
  if (const auto kikuchi = document.find("kikuchi"); kikuchi != document.end()) {
    if (auto problem = read_kikuchi(*kikuchi, read.kikuchi)) return problem;
  }
  overlays = read;
  return std::nullopt;
}

}  // namespace kyrenite
