/*
 * Checks the symmetry and family commands and the symmetry overlays of render. Answers are read as
 * JSON through json_answer. kCube (a = 4, all angles 90) and kHexagonal (a = 3.2, c = 5.2, gamma
 * 120) are the shared cells, and with joins option lists. triple turns a JSON index array into
 * integers. The render tests count items by type and role in the JSON display list and by class in
 * the SVG, and the last test saves and reloads a session.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <map>
#include <utility>

#include "kyrenite_process.h"

namespace {

const std::vector<std::string> kCube{"--lattice", "4", "4", "4", "90", "90", "90"};
const std::vector<std::string> kHexagonal{"--lattice", "3.2", "3.2", "5.2", "90", "90", "120"};

std::vector<int> triple(const QJsonValue& value) {
  std::vector<int> out;
  for (const QJsonValue& x : value.toArray()) out.push_back(x.toInt());
  return out;
}

TEST(SymmetryCommand, ListsTheElementsOfMinus43m) {
  const QJsonObject answer =
      json_answer(with({"symmetry", "--space-group", "F-43m", "--json"}, kCube));
  EXPECT_EQ(answer["point_group"], "-43m");
  EXPECT_EQ(answer["laue_class"], "m-3m");
  EXPECT_EQ(answer["inversion"], false);
  std::map<std::pair<int, int>, int> kinds;
  for (const QJsonValue& axis : answer["rotation_axes"].toArray()) {
    const QJsonObject a = axis.toObject();
    // Axes are tallied by the pair (order, rotoinversion). For -43m the test expects three axes
    // keyed (2, -4), four keyed (3, 0), and no other kind.
    ++kinds[{a["order"].toInt(), a["rotoinversion"].toInt()}];
    EXPECT_EQ(triple(a["axis"]).size(), 3u);
  }
  EXPECT_EQ(kinds, (std::map<std::pair<int, int>, int>{{{2, -4}, 3}, {{3, 0}, 4}}));
  const QJsonArray mirrors = answer["mirrors"].toArray();
  ASSERT_EQ(mirrors.size(), 6);
  // Only the first mirror's normal is pinned, so the order of the mirrors list is part of what is
  // checked.
  EXPECT_EQ(triple(mirrors[0].toObject()["normal"]), (std::vector<int>{1, 1, 0}));
}

TEST(SymmetryCommand, FindsTheMonoclinicAxisOnB) {
  const QJsonObject answer = json_answer({"symmetry", "--space-group", "P2/m", "--lattice", "3",
                                          "4", "5", "90", "105", "90", "--json"});
  EXPECT_EQ(answer["point_group"], "2/m");
  const QJsonArray axes = answer["rotation_axes"].toArray();
  ASSERT_EQ(axes.size(), 1);
  EXPECT_EQ(triple(axes[0].toObject()["axis"]), (std::vector<int>{0, 1, 0}));
  // With beta = 105 the two-fold axis lies along b, reported as [0 1 0] with rotoinversion -2.
  EXPECT_EQ(axes[0].toObject()["rotoinversion"], -2);
}

TEST(SymmetryCommand, SaysWhenTheGroupIsTheLatticesOwn) {
  const ProcessResult run = run_kyrenite(with({"symmetry"}, kHexagonal));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "kyrenite: no space group given: the lattice's own symmetry 6/mmm\n");
  // rfind with a start of 0 only looks at position 0, so this is a prefix test on stdout.
  EXPECT_EQ(run.out.rfind("point group 6/mmm, Laue class 6/mmm, with the inversion\n", 0), 0u)
      << run.out;
}

struct FamilyCase {
  std::vector<std::string> args;
  int multiplicity;
};

TEST(FamilyCommand, CountsTheMembersOfEachForm) {
  // Under m-3m the expected counts are: {1 0 0} has 6 members, {1 1 0} 12, {1 1 1} 8, {2 1 0} 24
  // and the general {3 2 1} 48. Under 6/mmm, {1 0 -1 1} has 12 and the basal {0 0 0 1} only 2.
  const FamilyCase cases[] = {
      {with({"family", "1", "0", "0", "--space-group", "Fm-3m"}, kCube), 6},
      {with({"family", "1", "1", "0", "--space-group", "Fm-3m"}, kCube), 12},
      {with({"family", "1", "1", "1", "--space-group", "Fm-3m"}, kCube), 8},
      {with({"family", "2", "1", "0", "--space-group", "Fm-3m"}, kCube), 24},
      {with({"family", "3", "2", "1", "--space-group", "Fm-3m"}, kCube), 48},
      {with({"family", "1", "0", "-1", "1", "--space-group", "P6/mmm"}, kHexagonal), 12},
      {with({"family", "0", "0", "0", "1", "--space-group", "P6/mmm"}, kHexagonal), 2},
  };
  for (const FamilyCase& c : cases) {
    const QJsonObject answer = json_answer(with(c.args, {"--json"}));
    // For the four-index cases, only the first three indices appear in the failure message.
    EXPECT_EQ(answer["multiplicity"], c.multiplicity) << c.args[1] << c.args[2] << c.args[3];
    EXPECT_EQ(answer["members"].toArray().size(), c.multiplicity);
  }
}

TEST(FamilyCommand, WritesTheMembersAsPlanes) {
  const QJsonObject answer =
      json_answer(with({"family", "0", "0", "-2", "--space-group", "Fm-3m", "--json"}, kCube));
  std::vector<std::vector<int>> members;
  for (const QJsonValue& m : answer["members"].toArray()) members.push_back(triple(m));
  // The members keep the common factor 2 of (0 0 -2) rather than being reduced, and they must come
  // in exactly this order.
  EXPECT_EQ(members, (std::vector<std::vector<int>>{
                         {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0, 0, -2}, {0, -2, 0}, {-2, 0, 0}}));
}

struct Refusal {
  std::vector<std::string> args;
  const char* named;
};

TEST(FamilyCommand, RefusesIndicesThatNameNoPlane) {
  // Each pair is a command and the text its refusal is checked for. The cases are: all-zero
  // indices, a fractional index, four indices on a cubic cell, and (1 0 1 1), where i should be
  // -(1 + 0) = -1.
  const Refusal refusals[] = {
      {with({"family", "0", "0", "0"}, kCube), "(0 0 0)"},
      {with({"family", "1", "0.5", "0"}, kCube), "0.5"},
      {with({"family", "1", "0", "-1", "1"}, kCube), "hexagonal"},
      {with({"family", "1", "0", "1", "1"}, kHexagonal), "i = -(h + k)"},
  };
  for (const Refusal& r : refusals) expect_refused(run_kyrenite(r.args), r.named);
}

TEST(RenderSymmetry, RefusesABadFamilyAndWritesNothing) {
  QTemporaryDir dir;
  expect_refused(
      run_kyrenite(with({"render", path_in(dir, "r.png"), "--family", "1", "x", "0"}, kCube)),
      "'x'");
  // A refused render must leave the temporary directory empty.
  EXPECT_TRUE(files_in(dir).isEmpty());
}

// The glyphs and mirrors travel through the JSON display list and the SVG as their own items.
TEST(RenderSymmetry, GlyphsAreSymbolItemsAndMirrorsHeavyLines) {
  const std::vector<std::string> options =
      with({"--symmetry", "--family", "1", "1", "1", "--space-group", "Fm-3m", "--direction", "0",
            "0", "1"},
           kCube);
  const QJsonArray items =
      QJsonDocument::fromJson(rendered_picture(options, "p.json")).object()["items"].toArray();
  int symbols = 0, mirror_lines = 0, rings = 0;
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    if (item["type"] == "symbol") {
      ++symbols;
      EXPECT_EQ(item["role"], "symmetry");
      // Every glyph must carry its order, rotoinversion, x, y, r and angle as numbers.
      for (const char* key : {"order", "rotoinversion", "x", "y", "r", "angle"})
        EXPECT_TRUE(item[key].isDouble()) << key;
    }
    if (item["role"] == "mirror") {
      ++mirror_lines;
      EXPECT_EQ(item["type"], "line");
      EXPECT_EQ(item["width"], 3);
    }
    if (item["role"] == "family") ++rings;
  }
  EXPECT_EQ(symbols, 17);
  // Only a lower bound is checked here: more than 540 mirror line items.
  EXPECT_GT(mirror_lines, 9 * 60);
  EXPECT_EQ(rings, 4);  // the upper four of {1 1 1}
  // In the SVG each glyph is a filled path inside the group of its role.
  QXmlStreamReader svg(rendered_picture(options, "p.svg"));
  QString role;
  int filled = 0;
  while (!svg.atEnd()) {
    svg.readNext();
    if (!svg.isStartElement()) continue;
    // role holds the class of the latest classed group and is not cleared when a group closes.
    // Every path after a symmetry group opens is therefore counted until another classed group
    // starts.
    if (svg.name() == QStringLiteral("g") && svg.attributes().hasAttribute("class")) {
      role = svg.attributes().value("class").toString();
    }
    if (role == "symmetry" && svg.name() == QStringLiteral("path")) ++filled;
  }
  EXPECT_FALSE(svg.hasError());
  // At least as many filled paths are required as there are symbol items (17).
  EXPECT_GE(filled, 17);
}

TEST(RenderSymmetry, ThePageCarriesTheOverlaysToo) {
  const QJsonArray items =
      QJsonDocument::fromJson(
          rendered_picture(with({"--page", "--symmetry", "--family", "1", "0", "0"}, kCube),
                           "p.json"))
          .object()["items"]
          .toArray();
  std::map<QString, int> roles;
  // An item without a role adds to the count under the empty string.
  for (const QJsonValue& value : items) ++roles[value.toObject()["role"].toString()];
  EXPECT_GT(roles["symmetry"], 0);
  EXPECT_GT(roles["mirror"], 0);
  EXPECT_GT(roles["family"], 0);
}

TEST(RenderSymmetry, SessionsKeepTheOverlays) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "s.json");
  const ProcessResult saved =
      run_kyrenite(with({"render", path_in(dir, "a.json"), "--symmetry", "--family", "1", "1", "0",
                         "--save-session", session},
                        kCube));
  ASSERT_EQ(saved.status, 0) << saved.err;
  const QByteArray first =
      rendered_picture(with({"--symmetry", "--family", "1", "1", "0"}, kCube), "b.json");
  const QByteArray reopened = rendered_picture({"--session", session}, "c.json");
  EXPECT_EQ(reopened, first);
  // The reopened display list is compared as bytes. It must still hold a family item, written as
  // compact JSON with no spaces.
  EXPECT_TRUE(reopened.contains("\"role\":\"family\""));
}

}  // namespace
