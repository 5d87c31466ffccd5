/*
 * Checks that every drawing layer tags its items with a Role and that layers come in a fixed
 * order. Each RoleCase adjusts a fresh SmallScene, draws into one of its lists, and compares the
 * list's role_runs summary with an expected string. The test also checks that poles, centres and
 * the primitive are circles and that labels are text. A last test checks that InRole gives the
 * surface its previous role back when its scope ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/printer_settings.h"
#include "projection/picking.h"
#include "scene/conventions.h"
#include "scene/print_page.h"
#include "scene/selection_overlay.h"

namespace kyrenite {
namespace {

// The roles of a list's items in drawing order, each run of one role written once and marks
// alternating with their labels written as one pair.
std::string role_runs(const DisplayList& list) {
  std::string runs;
  const DisplayItem* previous = nullptr;
  for (const DisplayItem& item : list.items()) {
    // A new run starts only at the first item or where the role changes, so consecutive items of
    // one role add a single word.
    if (previous == nullptr || previous->role != item.role) {
      runs += (runs.empty() ? "" : " ") + std::string(role_name(item.role));
    }
    previous = &item;
  }
  // Marks interleaved with labels give "pole label pole label …". Each doubled pair is replaced
  // and the search starts again from the beginning, so three or more repeats also collapse: "pole
  // label pole label pole label" becomes "pole label". The loop variable is a std::string copy of
  // each literal.
  for (const std::string pair : {"pole label", "axis label"}) {
    const std::string twice = pair + " " + pair;
    for (auto at = runs.find(twice); at != std::string::npos; at = runs.find(twice)) {
      runs.replace(at, twice.size(), pair);
    }
  }
  return runs;
}

// A small crystal (search range 1: the six cube faces' poles on the upper side) with the net on.
struct SmallScene {
  ProjectionInputs inputs;
  // The net is on with a default style, which is why most expected runs begin with "net".
  WulffNet net{true, {}};
  PrinterSettings printer;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
  DisplayList page{kA4Width, kA4Height};
  // Taller than the canvas by kCaptionBand, leaving room for the caption that caption_canvas adds
  // below the picture.
  DisplayList captioned{kCanvasWidth, kCanvasHeight + kCaptionBand};

  SmallScene() { inputs.range = 1; }
  // Draws onto canvas and returns the Projection, whose tables the page, selection and caption
  // cases need.
  Projection canvas_picture() { return calc_and_draw(inputs, net, printer.limit_r, canvas); }
};

struct RoleCase {
  const char* name;
  std::function<void(SmallScene&)> set_up;
  // Returns a reference into the scene, so the scene must outlive any use of the list.
  std::function<const DisplayList&(SmallScene&)> draw;
  const char* runs;  // the role runs, as role_runs writes them
};

const DisplayList& canvas_of(SmallScene& scene) {
  scene.canvas_picture();
  return scene.canvas;
}

// The page is built from the tables of a fresh canvas computation, so the canvas is drawn as well,
// but the page list is the one checked.
const DisplayList& page_of(SmallScene& scene) {
  const Projection projection = scene.canvas_picture();
  print_projection(scene.inputs, projection.tables, scene.net, scene.printer, scene.page,
                   {"Fe, Im-3m"});
  return scene.page;
}

// The expected strings fix the layer order. Declutter with the net off drops "net". The printed
// page puts header, conventions and note first and draws the net last.
const RoleCase kCases[] = {
    {"marks_with_their_labels_between_net_and_traces", [](SmallScene&) {}, canvas_of,
     "net pole label trace primitive centre"},
    {"axes_shown", [](SmallScene& s) { s.inputs.shown = ShownKind::axes; }, canvas_of,
     "net axis label trace primitive centre"},
    {"decluttered_labels_after_all_marks",
     [](SmallScene& s) {
       s.inputs.declutter = true;
       s.net.on = false;
     },
     canvas_of, "pole label trace primitive centre"},
    {"equal_area_net", [](SmallScene& s) { s.inputs.projection = ProjectionKind::equal_area; },
     canvas_of, "net pole label trace primitive centre"},
    {"page_header_notes_and_conventions",
     [](SmallScene& s) { s.inputs.hemisphere = Hemisphere::both; }, page_of,
     "header conventions note primitive pole label centre trace net"},
    {"selection_and_pick_over_the_canvas", [](SmallScene&) {},
     [](SmallScene& s) -> const DisplayList& {
       const Projection projection = s.canvas_picture();
       MarkSelection selection;
       // Selects the first two poles in table order as planes; this relies on the range-1 tables
       // holding at least two poles.
       for (int pole : {0, 1}) {
         const TableEntry& e = projection.tables.poles[pole];
         selection.add({DirectionKind::plane, {e.i, e.j, e.k}});
       }
       draw_selection(selection, projection, s.inputs.shown, s.inputs.map_diameter, s.canvas);
       // Drawn after the selection, so "selection" and then "pick" close the run list.
       draw_pick(PickMode::free, s.canvas, s.inputs.map_diameter, {30, 40});
       return s.canvas;
     },
     "net pole label trace primitive centre selection pick"},
    {"captioned_export", [](SmallScene&) {},
     [](SmallScene& s) -> const DisplayList& {
       s.canvas_picture();
       caption_canvas(s.canvas, s.inputs, s.captioned);
       return s.captioned;
     },
     "net pole label trace primitive centre conventions"},
};

class DrawnRoles : public testing::TestWithParam<RoleCase> {};

TEST_P(DrawnRoles, EachLayerSaysWhatItIs) {
  SmallScene scene;
  GetParam().set_up(scene);
  const DisplayList& list = GetParam().draw(scene);
  EXPECT_EQ(role_runs(list), GetParam().runs);
  for (const DisplayItem& item : list.items()) {
    // Pole, centre and primitive items must be circles. The failure message names which role broke
    // the rule.
    if (item.role == Role::pole || item.role == Role::centre || item.role == Role::primitive) {
      EXPECT_EQ(item.kind, DisplayItem::Kind::circle) << role_name(item.role);
    }
    if (item.role == Role::label) {
      EXPECT_EQ(item.kind, DisplayItem::Kind::text);
    }
  }
}

// Each case's name becomes its test name, which is why the names use underscores only.
INSTANTIATE_TEST_SUITE_P(Scenes, DrawnRoles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RoleCase>& param) {
                           return std::string(param.param.name);
                         });

// Lines drawn inside the InRole scope take note; the line after the scope takes header again.
TEST(DrawnRoles, TheSurfaceGetsItsRoleBackAfterALayer) {
  DisplayList list(100, 100);
  list.role = Role::header;
  {
    const InRole as_note(list, Role::note);
    list.Line(0, 0, 1, 1);
  }
  list.Line(1, 1, 2, 2);
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[0].role, Role::note);
  EXPECT_EQ(list.items()[1].role, Role::header);
}

}  // namespace
}  // namespace kyrenite
