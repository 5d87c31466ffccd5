#include "scene/symmetry_overlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <gemmi/symmetry.hpp>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/display_list.h"
#include "model/symbol_glyph.h"
#include "projection/symmetry_view.h"
#include "scene/pipeline.h"
#include "scene/print_page.h"

namespace kyrenite {
namespace {

constexpr double kPi = std::numbers::pi;

// The cube viewed down [0 0 1], with the symmetry of F m -3 m drawn over it.
ProjectionInputs cube_down_c() {
  ProjectionInputs in;
  in.cell = {4, 4, 4, 90, 90, 90};
  in.direction = {0, 0, 1};
  in.range = 1;
  in.space_group = gemmi::find_spacegroup_by_name("F m -3 m");
  in.symmetry = true;
  return in;
}

std::vector<DisplayItem> in_role(const DisplayList& list, Role role) {
  std::vector<DisplayItem> found;
  for (const DisplayItem& item : list.items())
    if (item.role == role) found.push_back(item);
  return found;
}

std::unique_ptr<DisplayList> drawn(const ProjectionInputs& in) {
  auto canvas = std::make_unique<DisplayList>(kCanvasWidth, kCanvasHeight);
  calc_and_draw(in, WulffNet{}, 0, *canvas);
  return canvas;
}

// How far `angle` is from the nearest multiple of `period` after `offset`.
double off_by(double angle, double offset, double period) {
  const double x = std::remainder(angle - offset, period);
  return std::abs(x);
}

// The direction from a glyph towards the map's centre, counter-clockwise as seen.
double towards_centre(const DisplayItem& s) {
  return std::atan2(s.y1 - kDisplayCentreY, kDisplayCentreX - s.x1);
}

TEST(SymmetryOverlay, DrawsTheCubeAsTheTablesDo) {
  const auto canvas_list = drawn(cube_down_c());
  const DisplayList& canvas = *canvas_list;
  const auto symbols = in_role(canvas, Role::symmetry);
  int squares = 0, triangles = 0, lenses = 0;
  for (const DisplayItem& s : symbols) {
    if (s.kind != DisplayItem::Kind::symbol) continue;
    const bool centre = std::hypot(s.x1 - kDisplayCentreX, s.y1 - kDisplayCentreY) < 1e-6;
    switch (s.order) {
      case 4:
        ++squares;
        EXPECT_EQ(s.rotoinversion, -4);
        // The square at the centre stands with its sides along a and b: its vertices at 45°.
        if (centre) {
          EXPECT_LT(off_by(s.angle, kPi / 4, kPi / 2), 1e-6);
        }
        break;
      case 3:
        ++triangles;
        EXPECT_EQ(s.rotoinversion, -3);
        // The triangles point at the four-fold axis in the middle.
        EXPECT_LT(off_by(s.angle, towards_centre(s), 2 * kPi / 3), 1e-3);
        break;
      case 2:
        ++lenses;
        EXPECT_EQ(s.rotoinversion, -2);
        break;
    }
  }
  // [0 0 1] in the middle, [1 0 0] and [0 1 0] at both ends on the primitive; the upper ends of
  // the four three-folds; [1 1 0] and [1 -1 0] twice on the primitive, four more inside.
  EXPECT_EQ(squares, 5);
  EXPECT_EQ(triangles, 4);
  EXPECT_EQ(lenses, 8);
  // Nine mirrors, each a chain of heavy lines.
  const auto mirrors = in_role(canvas, Role::mirror);
  ASSERT_FALSE(mirrors.empty());
  for (const DisplayItem& m : mirrors) {
    EXPECT_EQ(m.kind, DisplayItem::Kind::line);
    EXPECT_GE(m.width, 3);
  }
}

TEST(SymmetryOverlay, PointsTheLensesOnThePrimitiveAtTheCentre) {
  const auto canvas_list = drawn(cube_down_c());
  const DisplayList& canvas = *canvas_list;
  int on_primitive = 0;
  for (const DisplayItem& s : in_role(canvas, Role::symmetry)) {
    if (s.kind != DisplayItem::Kind::symbol || s.order != 2) continue;
    const double r = std::hypot(s.x1 - kDisplayCentreX, s.y1 - kDisplayCentreY);
    if (std::abs(r - kDisplayScale * 20 * kPrimitiveRadius) > 1) continue;
    ++on_primitive;
    EXPECT_LT(off_by(s.angle, towards_centre(s), kPi), 1e-3);
  }
  EXPECT_EQ(on_primitive, 4);
}

TEST(SymmetryOverlay, SaysWhenTheGroupIsTheLatticesOwn) {
  ProjectionInputs in = cube_down_c();
  const auto note = [](const DisplayList& list) {
    for (const DisplayItem& item : in_role(list, Role::symmetry))
      if (item.kind == DisplayItem::Kind::text) return item.text;
    return std::string();
  };
  EXPECT_EQ(note(*drawn(in)), "point group m-3m");
  in.space_group = nullptr;
  EXPECT_EQ(note(*drawn(in)), "point group m-3m  (the lattice's: no space group)");
}

TEST(SymmetryOverlay, RingsEveryMemberOfTheFormOnTheShownSide) {
  ProjectionInputs in = cube_down_c();
  in.symmetry = false;
  in.family = {{1, 0, 0}};
  const auto canvas_list = drawn(in);
  const DisplayList& canvas = *canvas_list;
  EXPECT_TRUE(in_role(canvas, Role::symmetry).empty());
  // (0 0 1) in the middle and the four on the primitive; (0 0 -1) is on the far side.
  const auto rings = in_role(canvas, Role::family);
  EXPECT_EQ(rings.size(), 5u);
  for (const DisplayItem& ring : rings) EXPECT_EQ(ring.color, kFamilyColor);
}

TEST(SymmetryOverlay, LeavesThePictureAndThePenAloneWhenOff) {
  ProjectionInputs in = cube_down_c();
  in.symmetry = false;
  DisplayList with(kCanvasWidth, kCanvasHeight);
  calc_and_draw(in, WulffNet{}, 0, with);
  const double x = with.CurrentX, y = with.CurrentY, size = with.FontSize;
  in.symmetry = true;
  in.family = {{1, 1, 1}};
  DisplayList overlaid(kCanvasWidth, kCanvasHeight);
  calc_and_draw(in, WulffNet{}, 0, overlaid);
  EXPECT_EQ(overlaid.CurrentX, x);
  EXPECT_EQ(overlaid.CurrentY, y);
  EXPECT_EQ(overlaid.FontSize, size);
  // The picture without the overlays is the start of the one with them.
  ASSERT_LT(with.items().size(), overlaid.items().size());
  for (std::size_t i = 0; i < with.items().size(); ++i)
    ASSERT_EQ(with.items()[i], overlaid.items()[i]) << i;
}

TEST(SymmetryOverlay, ScalesTheGlyphsWithThePrintedMap) {
  const ProjectionInputs in = cube_down_c();
  const auto canvas_list = drawn(in);
  const DisplayList& canvas = *canvas_list;
  DisplayList page(kA4Width, kA4Height);
  print_projection(in, {}, WulffNet{}, PrinterSettings{}, page);
  const auto size_of = [](const DisplayList& list) {
    for (const DisplayItem& item : list.items())
      if (item.kind == DisplayItem::Kind::symbol) return item.r;
    return 0.0;
  };
  EXPECT_NEAR(size_of(page) / size_of(canvas), kPrinterScale / kDisplayScale, 1e-12);
  EXPECT_FALSE(in_role(page, Role::mirror).empty());
}

TEST(SymmetryElementAt, FindsTheAxisUnderThePointerElseTheMirror) {
  const ProjectionInputs in = cube_down_c();
  const ViewFrame frame = build_view_frame(in);
  const PointGroup group = point_group_of(in.space_group, in.cell);
  const SymmetryElements e = symmetry_elements(group, frame.real);
  const auto centre = symmetry_element_at(e, frame, in.projection, in.hemisphere, {1, -1}, 4);
  ASSERT_TRUE(centre.axis);
  EXPECT_EQ(e.axes[*centre.axis].axis, (IndexTriple{0, 0, 1}));
  // Half-way out along the map's x axis lies only the mirror trace of (0 1 0) or (1 0 0).
  const auto mirror = symmetry_element_at(e, frame, in.projection, in.hemisphere, {20, 0.5}, 4);
  EXPECT_FALSE(mirror.axis);
  ASSERT_TRUE(mirror.mirror);
  const IndexTriple n = e.mirrors[*mirror.mirror].normal;
  EXPECT_TRUE(n == (IndexTriple{0, 1, 0}) || n == (IndexTriple{1, 0, 0}));
  EXPECT_FALSE(symmetry_element_at(e, frame, in.projection, in.hemisphere, {30, 11}, 4).axis);
}

struct GlyphCase {
  int order, rotoinversion;
  std::size_t parts;
  bool outer_filled;
};

class GlyphShapes : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphShapes, ReachTheirTipAlongTheirAngle) {
  const GlyphCase c = GetParam();
  const SymbolGlyph glyph{1000, 2000, 100, 0.3, c.order, c.rotoinversion};
  const auto parts = glyph_parts(glyph);
  ASSERT_EQ(parts.size(), c.parts);
  EXPECT_EQ(parts[0].filled, c.outer_filled);
  // The farthest point of the outer shape is its tip, in the glyph's direction (y downwards).
  MapPoint tip = parts[0].points[0];
  for (const MapPoint& p : parts[0].points)
    if (std::hypot(p.x - 1000, p.y - 2000) > std::hypot(tip.x - 1000, tip.y - 2000)) tip = p;
  EXPECT_NEAR(std::hypot(tip.x - 1000, tip.y - 2000), c.order == 3 && c.rotoinversion != -6 ? 120 : 100, 1e-9);
  const double angle = std::atan2(2000 - tip.y, tip.x - 1000);
  EXPECT_LT(off_by(angle, 0.3, 2 * kPi / std::max(c.order, -c.rotoinversion)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphShapes,
                         testing::Values(GlyphCase{2, 0, 1, true}, GlyphCase{2, -2, 2, true},
                                         GlyphCase{3, 0, 1, true}, GlyphCase{3, -3, 2, true},
                                         GlyphCase{4, 0, 1, true}, GlyphCase{4, -4, 2, true},
                                         GlyphCase{2, -4, 2, false}, GlyphCase{3, -6, 2, false},
                                         GlyphCase{6, 0, 1, true}, GlyphCase{6, -6, 2, true}));

}  // namespace
}  // namespace kyrenite
