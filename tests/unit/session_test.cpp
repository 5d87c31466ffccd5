/*
 * Tests reading and writing the whole session file. changed_session moves every setting away from
 * its default, including 1/3 and a sine just below 0.5, so an exact round trip needs numbers
 * written at full precision. read_session takes a start session: any key missing from the text
 * keeps the start value, and unknown keys are ignored, even inside a known object. The helper ok
 * records a test failure if reading was refused, and refusal_key returns the key a refusal names,
 * or "<accepted>" when nothing was refused. Text that is not a session object at all is refused
 * with an empty key.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kyrenite {
namespace {

Session changed_session() {
  Session s;
  s.inputs.cell = {3.21, 3.21, 5.21, 90, 90, 120};
  s.inputs.direction = {0.5, -0.25, 1.0 / 3};
  s.inputs.direction_kind = DirectionKind::axis;
  s.inputs.shown = ShownKind::axes;
  s.inputs.symmetric = true;
  s.inputs.range = 5;
  s.inputs.diameter = 2.5;
  s.inputs.map_diameter = 12.5;
  s.inputs.label_size = 9;
  // A unit-length cos/sin pair whose sine sits just below 0.5, so the exact comparison after the
  // round trip shows any lost digit.
  s.inputs.turn = {0.8660254037844387, 0.49999999999999994};
  s.inputs.allowed_only = true;
  s.inputs.projection = ProjectionKind::equal_area;
  s.inputs.hemisphere = Hemisphere::both;
  s.net.on = true;
  s.net.style = {30, 5, 2, 1, 4, 9, 0, 2};
  s.printer = {5000, 6000, 8000, 9};
  s.crystal_file = "/data/Mg \"hcp\".cif";
  s.crystal_block = "mg";
  s.space_group = "P 63/m m c";
  s.language = Language::en;
  s.holder = {15, 60, 25, true, false};
  s.holder_tilt = {-12.5, 7.25};
  s.holder_reach = true;
  return s;
}

// A refusal is reported with its English message, and a default Session is returned so the test
// keeps running instead of aborting.
Session ok(const std::variant<Session, SessionProblem>& result) {
  if (const auto* problem = std::get_if<SessionProblem>(&result)) {
    ADD_FAILURE() << problem->message_en;
    return {};
  }
  return std::get<Session>(result);
}

// Every refusal must carry both messages, whatever key it names.
std::string refusal_key(const std::string& text) {
  const auto result = read_session(text, Session{});
  const auto* problem = std::get_if<SessionProblem>(&result);
  if (problem == nullptr) return "<accepted>";
  EXPECT_FALSE(problem->message_ja.empty());
  EXPECT_FALSE(problem->message_en.empty());
  return problem->key;
}

TEST(SessionFile, EverySettingSurvivesARoundTripExactly) {
  const Session saved = changed_session();
  const Session back = ok(read_session(write_session(saved), Session{}));
  EXPECT_EQ(write_session(back), write_session(saved));
  EXPECT_EQ(back.inputs.direction.z, 1.0 / 3);
  EXPECT_EQ(back.inputs.turn.sin, 0.49999999999999994);
  EXPECT_EQ(back.net.style.thin_color, 9);
  EXPECT_EQ(back.crystal_file, "/data/Mg \"hcp\".cif");
  EXPECT_EQ(back.inputs.direction_kind, DirectionKind::axis);
  EXPECT_EQ(back.inputs.hemisphere, Hemisphere::both);
  EXPECT_EQ(back.inputs.projection, ProjectionKind::equal_area);
  EXPECT_EQ(back.language, Language::en);
  EXPECT_EQ(back.holder.alpha_axis_deg, 15);
  EXPECT_EQ(back.holder.alpha_limit_deg, 60);
  EXPECT_TRUE(back.holder.alpha_flipped);
  EXPECT_FALSE(back.holder.beta_flipped);
  EXPECT_EQ(back.holder_tilt.beta_deg, 7.25);
  EXPECT_TRUE(back.holder_reach);
}

TEST(SessionFile, TheLanguageIsKeptOnlyWhenOneWasChosen) {
  Session saved = changed_session();
  // With no language chosen, the writer leaves the key out, and the reader keeps the start
  // session's language (ja here) rather than resetting it.
  saved.language.reset();
  const std::string text = write_session(saved);
  EXPECT_EQ(text.find("\"language\""), std::string::npos);
  Session start;
  start.language = Language::ja;
  EXPECT_EQ(ok(read_session(text, start)).language, Language::ja);
  EXPECT_EQ(
      ok(read_session(R"({"format": "kyrenite-session", "version": 1, "language": "en"})", start))
          .language,
      Language::en);
}

TEST(SessionFile, MissingKeysTakeTheStartValuesAndUnknownKeysAreIgnored) {
  const Session start = changed_session();
  // Lattice a comes from the text, gamma stays at the start's 120 and font size at the start's 9,
  // so a partial object is merged key by key. "colour" and "unit" are ignored.
  const Session read = ok(read_session(
      R"({"format": "kyrenite-session", "version": 1, "range": 7, "colour": "red",
          "lattice": {"a": 2, "unit": "nm"}})",
      start));
  EXPECT_EQ(read.inputs.range, 7);
  EXPECT_EQ(read.inputs.cell.a, 2);
  EXPECT_EQ(read.inputs.cell.gamma, 120);
  EXPECT_EQ(read.printer.font_size, 9);
}

struct Refusal {
  const char* name;
  std::string text;
  std::string key;
};

std::string session_with(const std::string& members) {
  return R"({"format": "kyrenite-session", "version": 1, )" + members + "}";
}

TEST(SessionFile, RefusalsNameTheKeyOrTheReason) {
  const std::string whole = write_session(changed_session());
  // An empty key means the text was refused as a whole (not JSON, cut short, or empty), before any
  // setting was read.
  const Refusal refusals[] = {
      {"not json", "hello", ""},
      {"truncated", whole.substr(0, whole.size() / 2), ""},
      {"empty", "", ""},
      {"another format", R"({"format": "something-else", "version": 1})", "format"},
      {"no format", R"({"version": 1})", "format"},
      {"an array", "[1, 2]", "format"},
      {"newer version", R"({"format": "kyrenite-session", "version": 2})", "version"},
      {"no version", R"({"format": "kyrenite-session"})", "version"},
      {"negative length", session_with(R"("lattice": {"b": -1})"), "lattice.b"},
      {"flat angle", session_with(R"("lattice": {"gamma": 180})"), "lattice.gamma"},
      {"range too big", session_with(R"("range": 21)"), "range"},
      {"map diameter zero", session_with(R"("map_diameter": 0)"), "map_diameter"},
      {"label size fraction", session_with(R"("label_size": 7.5)"), "label_size"},
      {"word for a number", session_with(R"("diameter": "three")"), "diameter"},
      {"unknown kind", session_with(R"("direction_kind": "zone")"), "direction_kind"},
      {"unknown hemisphere", session_with(R"("hemisphere": "inner")"), "hemisphere"},
      {"colour beyond palette", session_with(R"("wulff_net": {"thick_color": 16})"),
       "wulff_net.thick_color"},
      {"thin not finer", session_with(R"("wulff_net": {"thin_interval": 10})"),
       "wulff_net.thin_interval"},
      {"turn beyond one", session_with(R"("turn": {"cos": 2})"), "turn.cos"},
      {"turn of no length", session_with(R"("turn": {"cos": 0, "sin": 0})"), "turn"},
      {"turn far from unit length", session_with(R"("turn": {"cos": 0.5, "sin": 0.5})"), "turn"},
      {"centre left of the page", session_with(R"("printer": {"centre_x": -1e300})"),
       "printer.centre_x"},
      {"centre below the page", session_with(R"("printer": {"centre_y": 1e300})"),
       "printer.centre_y"},
      {"object expected", session_with(R"("printer": 5)"), "printer"},
      {"unknown language", session_with(R"("language": "fr")"), "language"},
      {"language not a word", session_with(R"("language": 1)"), "language"},
      {"holder limit beyond a right angle", session_with(R"("holder": {"alpha_limit_deg": 91})"),
       "holder.alpha_limit_deg"},
      {"holder reading a word", session_with(R"("holder": {"beta_deg": "up"})"), "holder.beta_deg"},
  };
  // Each case is checked on its own, and the case name is printed, so one failure does not hide
  // the others.
  for (const Refusal& r : refusals) EXPECT_EQ(refusal_key(r.text), r.key) << r.name;
}

}  // namespace
}  // namespace kyrenite
