/*
 * Checks the session's data part: data files kept by path, added points with their labels, and an
 * optional pole-figure direction. The data part must survive a round trip and write back to
 * identical text, and an empty data part must write no "data" key at all. Added points are also
 * exported as a sample-vector CSV. Each malformed data part is wrapped into an otherwise minimal
 * session text and must be refused with the exact key at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "session/session.h"

namespace kyrenite {
namespace {

Session with_data() {
  Session session;
  // A file name with a comma and a space checks that paths are written as strings, not split.
  session.data.files = {"/data/grains.csv", "traces, left.csv"};
  session.data.points = {{{0.6, 0, 0.8}, "P1"}, {{0, -1, 0}, "rim"}};
  session.data.pole_figure = Vec3(1, 1, 1);
  return session;
}

TEST(SessionData, KeptByPathWithThePointsAndTheForm) {
  const std::string text = write_session(with_data());
  const auto read = read_session(text, Session{});
  ASSERT_TRUE(std::holds_alternative<Session>(read));
  const SessionData& data = std::get<Session>(read).data;
  EXPECT_EQ(data.files, with_data().data.files);
  ASSERT_EQ(data.points.size(), 2u);
  EXPECT_EQ(data.points[0].s.x, 0.6);
  EXPECT_EQ(data.points[0].s.z, 0.8);
  EXPECT_EQ(data.points[1].label, "rim");
  ASSERT_TRUE(data.pole_figure);
  EXPECT_EQ(data.pole_figure->y, 1);
  // Writing the read-back session must reproduce the first text byte for byte, so number
  // formatting and key order are stable.
  EXPECT_EQ(write_session(std::get<Session>(read)), text);
}

TEST(SessionData, NoDataNoKey) {
  EXPECT_EQ(write_session(Session{}).find("\"data\""), std::string::npos);
}

TEST(SessionData, AddedPointsAsADataFileOfSampleVectors) {
  const PlotData data = added_points_data(with_data().data.points, "points");
  EXPECT_EQ(data.kind, DataKind::sample);
  // Numbers are written in their shortest form (0.6, 0, -1), one point per line, each followed by
  // its label.
  EXPECT_EQ(write_plot_data(data), "x,y,z,label\n0.6,0,0.8,P1\n0,-1,0,rim\n");
}

struct BadData {
  const char* data;
  const char* key;
};

class SessionDataRefusals : public testing::TestWithParam<BadData> {};

TEST_P(SessionDataRefusals, NamesTheKey) {
  // Each case is spliced into a minimal valid header, so only the data member can cause the
  // refusal.
  const std::string text = std::string(R"({"format": "kyrenite-session", "version": 1, "data": )") +
                           GetParam().data + "}";
  const auto read = read_session(text, Session{});
  ASSERT_TRUE(std::holds_alternative<SessionProblem>(read)) << GetParam().data;
  EXPECT_EQ(std::get<SessionProblem>(read).key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SessionDataRefusals,
    testing::Values(BadData{"[]", "data"}, BadData{R"({"files": "a.csv"})", "data.files"},
                    BadData{R"({"files": [1]})", "data.files"},
                    BadData{R"({"points": [{"x": 1, "y": 0}]})", "data.points.z"},
                    BadData{R"({"points": [{"x": 1, "y": 1, "z": 0}]})", "data.points"},
                    BadData{R"({"points": [{"x": 1, "y": 0, "z": 0, "label": 3}]})",
                            "data.points.label"},
                    BadData{R"({"pole_figure": [1, 1]})", "data.pole_figure"},
                    BadData{R"({"pole_figure": [0, 0, 0]})", "data.pole_figure"}));

}  // namespace
}  // namespace kyrenite
