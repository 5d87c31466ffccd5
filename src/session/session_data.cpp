/*
 * Moves the user's own data (file list, added sample points and pole-figure form) between
 * SessionData and the session's "data" object, and turns added points into a PlotData table.
 * data_document writes only the parts that are not empty. read_data_document reads each part
 * present into a fresh SessionData and hands it over only when every part has passed. A refused
 * part therefore leaves the caller's data unchanged, and a part left out ends up empty.
 */
#include "session/session_data.h"

#include <charconv>
#include <cmath>

#include "session/session_data_json.h"

namespace kyrenite {
namespace {

using json = nlohmann::ordered_json;

// A point typed with a few decimals is still a direction; further off it is not the point saved.
constexpr double kUnitTolerance = 1e-6;

// Gives the shortest text that reads back to the same double; 32 characters hold any such text.
// Adding 0.0 turns -0.0 into 0, so the field reads "0" rather than "-0".
std::string exact(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0).ptr;
  return std::string(buffer, end);
}

SessionProblem bad(const std::string& key, const std::string& why) {
  return {key, "セッションの " + key + " の値が使えません（" + why + "）",
          "session key '" + key + "': " + why};
}

bool finite_number(const json& value) {
  return value.is_number() && std::isfinite(value.get<double>());
}

// Every entry must be a text; one bad entry refuses the whole list.
std::optional<SessionProblem> read_files(const json& files, SessionData& data) {
  if (!files.is_array()) return bad("data.files", "not a list");
  std::vector<std::string> read;
  for (const json& file : files) {
    if (!file.is_string()) return bad("data.files", "not a list of texts");
    read.push_back(file.get<std::string>());
  }
  data.files = std::move(read);
  return std::nullopt;
}

// Points are checked, not normalised. (0.6, 0.8, 0) has length 1 and passes; (0.6, 0.8, 0.1) has
// length about 1.005 and is refused.
std::optional<SessionProblem> read_points(const json& points, SessionData& data) {
  if (!points.is_array()) return bad("data.points", "not a list");
  std::vector<AddedPoint> read;
  for (const json& point : points) {
    if (!point.is_object()) return bad("data.points", "not a list of objects");
    AddedPoint added;
    double* const components[] = {&added.s.x, &added.s.y, &added.s.z};
    const char* const names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
      const auto value = point.find(names[i]);
      if (value == point.end() || !finite_number(*value)) {
        return bad(std::string("data.points.") + names[i], "not a number");
      }
      *components[i] = value->get<double>();
    }
    if (std::fabs(added.s.length() - 1) > kUnitTolerance) {
      return bad("data.points", "a point is not a unit vector");
    }
    // The label is optional; an absent one keeps AddedPoint's default.
    const auto label = point.find("label");
    if (label != point.end()) {
      if (!label->is_string()) return bad("data.points.label", "not a text");
      added.label = label->get<std::string>();
    }
    read.push_back(std::move(added));
  }
  data.points = std::move(read);
  return std::nullopt;
}

// The three values need not be whole, but all three zero is refused.
std::optional<SessionProblem> read_form(const json& form, SessionData& data) {
  if (!form.is_array() || form.size() != 3 || !finite_number(form[0]) || !finite_number(form[1]) ||
      !finite_number(form[2])) {
    return bad("data.pole_figure", "not three numbers");
  }
  const Vec3 hkl(form[0].get<double>(), form[1].get<double>(), form[2].get<double>());
  if (hkl.x == 0 && hkl.y == 0 && hkl.z == 0) return bad("data.pole_figure", "{0 0 0} is no form");
  data.pole_figure = hkl;
  return std::nullopt;
}

}  // namespace

// Each row keeps the vector as its value and its text fields from exact, in the column order x, y,
// z, label.
PlotData added_points_data(const std::vector<AddedPoint>& points, const std::string& source) {
  PlotData data;
  data.source = source;
  data.kind = DataKind::sample;
  data.columns = {"x", "y", "z", "label"};
  for (const AddedPoint& point : points) {
    DataRow row;
    row.value = point.s;
    row.label = point.label;
    row.fields = {exact(point.s.x), exact(point.s.y), exact(point.s.z), point.label};
    data.rows.push_back(std::move(row));
  }
  return data;
}

json data_document(const SessionData& data) {
  json document = json::object();
  if (!data.files.empty()) document["files"] = data.files;
  if (!data.points.empty()) {
    json points = json::array();
    for (const AddedPoint& p : data.points) {
      // The label is always written, even when empty, and read_points accepts an empty one.
      points.push_back({{"x", p.s.x}, {"y", p.s.y}, {"z", p.s.z}, {"label", p.label}});
    }
    document["points"] = std::move(points);
  }
  if (data.pole_figure) {
    const Vec3& f = *data.pole_figure;
    document["pole_figure"] = {f.x, f.y, f.z};
  }
  return document;
}

std::optional<SessionProblem> read_data_document(const json& document, SessionData& data) {
  if (!document.is_object()) return bad("data", "not an object");
  // Reading starts fresh, so a part absent from the document ends empty rather than keeping the
  // caller's earlier data.
  SessionData read;
  const auto files = document.find("files");
  if (files != document.end()) {
    if (auto problem = read_files(*files, read)) return problem;
  }
  const auto points = document.find("points");
  if (points != document.end()) {
    if (auto problem = read_points(*points, read)) return problem;
  }
  const auto form = document.find("pole_figure");
  if (form != document.end()) {
    if (auto problem = read_form(*form, read)) return problem;
  }
  data = std::move(read);
  return std::nullopt;
}

}  // namespace kyrenite
