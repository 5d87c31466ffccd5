/*
 * Checks that every rendered item carries a role: in the JSON display list as a "role" field, and
 * in the SVG as the class of a group. runs_of reduces a sequence of roles to its runs. Each case
 * in kCases pairs render options with a regular expression that those runs must match in full.
 * Both tests take their output from rendered_picture, so the JSON and the SVG are held to the same
 * case table.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <regex>

#include "kyrenite_process.h"

namespace {

// Names in order, each run of one name written once.
std::string runs_of(const QStringList& names) {
  // Only neighbouring repeats merge. For example, pole, label, label, pole gives "pole label
  // pole", so a role that comes back later is written again.
  std::string runs;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (i > 0 && names[i] == names[i - 1]) continue;
    runs += (runs.empty() ? "" : " ") + names[i].toStdString();
  }
  return runs;
}

struct RoleCase {
  std::vector<std::string> options;
  const char* runs;  // a pattern of the role runs
};

// Each pattern is matched with std::regex_match, so it must cover the whole runs string. "( pole
// label)+" asks for at least one more pole and label pair after the first.
const RoleCase kCases[] = {
    {{}, "pole label( pole label)+ trace primitive centre conventions"},
    {{"--show", "axes", "--wulff"}, "net( axis label)+ trace primitive centre conventions"},
    {{"--declutter", "--hemisphere", "both"}, "pole label trace primitive centre conventions"},
    {{"--page", "--wulff"}, "header primitive( pole label)+ centre trace net"},
    {{"--page", "--projection", "equal-area"},
     "header conventions primitive( pole label)+ centre trace"},
};

TEST(RenderRoles, EveryJsonItemSaysWhatItIs) {
  for (const RoleCase& c : kCases) {
    const QJsonArray items =
        QJsonDocument::fromJson(rendered_picture(c.options, "p.json")).object()["items"].toArray();
    QStringList roles;
    for (const QJsonValue& item : items) {
      const QJsonObject object = item.toObject();
      // An ASSERT here ends the whole test on the first item without a string role, not only the
      // current case.
      ASSERT_TRUE(object["role"].isString()) << c.runs;
      roles << object["role"].toString();
      if (object["role"] == "label") {
        EXPECT_EQ(object["type"], "text");
      }
      if (object["role"] == "pole") {
        EXPECT_EQ(object["type"], "circle");
      }
    }
    EXPECT_TRUE(std::regex_match(runs_of(roles), std::regex(c.runs))) << runs_of(roles);
  }
}

// The SVG groups the same runs under classes; every drawn element lies in one of them.
TEST(RenderRoles, SvgGroupsCarryTheRolesAsClasses) {
  for (const RoleCase& c : {kCases[1], kCases[3]}) {
    QXmlStreamReader svg(rendered_picture(c.options, "p.svg"));
    QStringList classes;
    int depth = 0;  // of the groups opened inside a classed one
    int texts = 0, unclassed = 0;
    while (!svg.atEnd()) {
      svg.readNext();
      // A classed group sets depth to 1, an unclassed group inside it adds one, and each closing g
      // takes one away. A depth of 0 therefore means no classed group is open around the current
      // element.
      if (svg.isEndElement() && svg.name() == QStringLiteral("g") && depth > 0) --depth;
      if (!svg.isStartElement()) continue;
      if (svg.name() == QStringLiteral("g")) {
        if (svg.attributes().hasAttribute("class")) {
          classes << svg.attributes().value("class").toString();
          depth = 1;
        } else if (depth > 0) {
          ++depth;
        }
      } else if (svg.name() == QStringLiteral("text")) {
        ++texts;
        if (depth == 0) ++unclassed;
        EXPECT_TRUE(classes.back() == "label" || classes.back() == "header" ||
                    classes.back() == "conventions")
            << classes.back().toStdString();
      }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    // More than 50 text elements must be found, so the class checks below cannot pass on an almost
    // empty picture.
    EXPECT_GT(texts, 50);
    EXPECT_EQ(unclassed, 0);
    EXPECT_TRUE(std::regex_match(runs_of(classes), std::regex(c.runs))) << runs_of(classes);
  }
}

}  // namespace
