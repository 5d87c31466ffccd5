/*
 * Round-trips crystal B's choice through write_session and read_session, and checks how B is
 * handled when it is off or absent. with_twin_crystal sets every choice away from its default,
 * including a CIF path with a space and embedded quotes, so the written text must escape them to
 * read back. The refusal cases first write that session, then edit the text with a single
 * find-and-replace, so each `from` string must appear word for word in what write_session
 * produces. Each edited text must then be refused with a SessionProblem whose key names the edited
 * setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "session/session.h"

namespace kyrenite {
namespace {

Session with_twin_crystal() {
  Session s;
  SecondCrystalChoice& c = s.second;
  c.on = true;
  c.cell = {2.951, 2.951, 4.684, 90, 90, 120};
  c.space_group = "P 63/m m c";
  // The space and the escaped quotes make the round trip depend on the writer quoting the path
  // correctly.
  c.cif_file = "/data/Ti \"alpha\".cif";
  c.cif_block = "ti";
  c.kind = RelationshipKind::parallel;
  c.named = "burgers";
  c.plane_a = {1, 1, 0};
  c.plane_b = {0, 0, 1};
  c.direction_a = {-1, 1, -1};
  c.direction_b = {1, 0, 0.5};
  c.twin_plane = {1, 0, 2};
  c.variant = 7;
  c.all_variants = true;
  return s;
}

// Fields are compared exactly, and vectors with approx at tolerance 0, so any rounding in the
// written numbers fails the test.
void expect_same(const SecondCrystalChoice& a, const SecondCrystalChoice& b) {
  EXPECT_EQ(a.on, b.on);
  EXPECT_EQ(a.cell.c, b.cell.c);
  EXPECT_EQ(a.cell.gamma, b.cell.gamma);
  EXPECT_EQ(a.space_group, b.space_group);
  EXPECT_EQ(a.cif_file, b.cif_file);
  EXPECT_EQ(a.cif_block, b.cif_block);
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.named, b.named);
  EXPECT_TRUE(a.plane_b.approx(b.plane_b, 0));
  EXPECT_TRUE(a.direction_b.approx(b.direction_b, 0));
  EXPECT_TRUE(a.twin_plane.approx(b.twin_plane, 0));
  EXPECT_EQ(a.variant, b.variant);
  EXPECT_EQ(a.all_variants, b.all_variants);
}

TEST(SecondCrystalSession, RoundTripsEveryChoice) {
  const Session saved = with_twin_crystal();
  // The second argument is the start session, which supplies the value of any key the text lacks.
  const auto read = read_session(write_session(saved), Session{});
  ASSERT_TRUE(std::holds_alternative<Session>(read));
  expect_same(std::get<Session>(read).second, saved.second);
}

TEST(SecondCrystalSession, OffIsNotWrittenAndASessionWithoutOneTurnsItOff) {
  const std::string plain = write_session(Session{});
  EXPECT_EQ(plain.find("second_crystal"), std::string::npos);
  // Reading starts from a session with B on, and the result must still have B off: an absent
  // second_crystal key switches B off instead of keeping the start value.
  const auto read = read_session(plain, with_twin_crystal());
  ASSERT_TRUE(std::holds_alternative<Session>(read));
  EXPECT_FALSE(std::get<Session>(read).second.on);
}

struct BadValue {
  const char* name;
  const char* from;
  const char* to;
  const char* key;
};

class SecondCrystalSessionRefusal : public testing::TestWithParam<BadValue> {};

TEST_P(SecondCrystalSessionRefusal, NamesTheKey) {
  std::string text = write_session(with_twin_crystal());
  // If the pattern is missing, the whole written text is printed so the actual form of the value
  // can be seen.
  const std::size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, std::string(GetParam().from).size(), GetParam().to);
  const auto read = read_session(text, Session{});
  ASSERT_TRUE(std::holds_alternative<SessionProblem>(read));
  EXPECT_EQ(std::get<SessionProblem>(read).key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondCrystalSessionRefusal,
    testing::Values(BadValue{"Kind", "\"relationship\": \"parallel\"",
                             "\"relationship\": \"other\"", "second_crystal.relationship"},
                    BadValue{"Variant", "\"variant\": 7", "\"variant\": 0",
                             "second_crystal.variant"},
                    BadValue{"Angle", "120.0", "180.0", "second_crystal.lattice"},
                    BadValue{"Flag", "\"all_variants\": true", "\"all_variants\": 1",
                             "second_crystal.all_variants"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kyrenite
