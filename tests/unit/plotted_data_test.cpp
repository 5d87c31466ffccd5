/*
 * Tests plot_data_points, which places each row of a PlotData on the current map as a
 * PlottedPoint: a map point, a lower flag and the index of its source row. Results are checked
 * against two references: the recompute's own pole and axis tables, and formulas built here from
 * the crystal axes, Bunge's matrix and the projection equations. Orientation rows are checked as
 * pole figures, using form_members of a plane under point_group_of's group. Points come only for
 * rows the hemisphere shows, in row order, and the comparisons walk them on that basis. The last
 * tests draw a DataOverlay with draw_overlay_on_canvas and check labels, group styles and the
 * legend.
 */
#include "projection/plotted_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/view_orientation.h"
#include "model/display_list.h"
#include "scene/data_layer.h"
#include "scene/pipeline.h"

namespace kyrenite {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// g of Bunge's angles, its rows written out as the orientation convention states them.
Mat33 bunge(double phi1, double Phi, double phi2) {
  // The tests use g's transpose to carry crystal vectors into the sample frame. bunge(0, 0, 0) is
  // the identity.
  const double c1 = std::cos(phi1 * kDeg), s1 = std::sin(phi1 * kDeg);
  const double c2 = std::cos(phi2 * kDeg), s2 = std::sin(phi2 * kDeg);
  const double c = std::cos(Phi * kDeg), s = std::sin(Phi * kDeg);
  return Mat33(c1 * c2 - s1 * s2 * c, s1 * c2 + c1 * s2 * c, s2 * s,    //
               -c1 * s2 - s1 * c2 * c, -s1 * s2 + c1 * c2 * c, c2 * s,  //
               s1 * s, -c1 * s, c);
}

// The crystal's real axes with a along x and c* along z (the usual orthogonalisation), and the
// reciprocal axes from them.
struct Axes {
  Vec3 a, b, c, as, bs, cs;
};

Axes axes_of(const Cell& cell) {
  const double ca = std::cos(cell.alpha * kDeg), cb = std::cos(cell.beta * kDeg);
  const double cg = std::cos(cell.gamma * kDeg), sg = std::sin(cell.gamma * kDeg);
  // For a cubic cell all three cosines are 0, so v = 1 and c = (0, 0, c).
  const double v = std::sqrt(1 - ca * ca - cb * cb - cg * cg + 2 * ca * cb * cg);
  Axes x;
  x.a = {cell.a, 0, 0};
  // For a hexagonal cell (γ = 120°), b = (−b/2, b√3/2, 0).
  x.b = {cell.b * cg, cell.b * sg, 0};
  x.c = {cell.c * cb, cell.c * (ca - cb * cg) / sg, cell.c * v / sg};
  const double volume = x.a.dot(x.b.cross(x.c));
  // Dividing by the volume makes a*·a = 1 and a*·b = a*·c = 0, and the same holds for b* and c*.
  x.as = x.b.cross(x.c) / volume;
  x.bs = x.c.cross(x.a) / volume;
  x.cs = x.a.cross(x.b) / volume;
  return x;
}

// Where a unit sample vector lands, worked out from the projections' own formulas: equal-angle
// 100 (x, y) / (1 + z), equal-area 100 (x, y) / √(1 + z); a lower one at its own (x, y) with z
// taken the other way. Nothing where the hemisphere drawn does not show it.
std::optional<std::pair<MapPoint, bool>> expected_place(const Vec3& s, ProjectionKind kind,
                                                        Hemisphere drawn) {
  // A vector on the primitive belongs to both hemispheres.
  const bool upper = s.z > -1e-9, lower = s.z < 1e-9;
  // With both hemispheres drawn, nothing is rejected.
  if ((drawn == Hemisphere::upper && !upper) || (drawn == Hemisphere::lower && !lower)) {
    return std::nullopt;
  }
  // On a map of both hemispheres, a vector counts as lower only when it is clearly below the
  // primitive.
  const bool seen_lower = drawn == Hemisphere::lower || (drawn == Hemisphere::both && !upper);
  // Example: s = (0.6, 0, −0.8) on a lower map gives z = 0.8, stereographic scale 100 / 1.8, and
  // so x ≈ 33.3 with the lower flag set.
  const double z = seen_lower ? -s.z : s.z;
  const double scale =
      kind == ProjectionKind::stereographic ? 100 / (1 + z) : 100 / std::sqrt(1 + z);
  return std::make_pair(MapPoint{scale * s.x, scale * s.y}, seen_lower);
}

ProjectionInputs view_of(const Cell& cell, const Mat33& g, ProjectionKind kind, Hemisphere drawn) {
  ProjectionInputs in;
  in.cell = cell;
  in.projection = kind;
  in.hemisphere = drawn;
  // The view is set from g's own direction and turn, so the map's axes are the sample's and
  // sample-frame formulas apply.
  const auto view = view_for_orientation(build_view_frame(in).incident(), g);
  EXPECT_TRUE(view);
  in.direction = view->direction;
  in.turn = view->turn;
  return in;
}

PlotData data_of(DataKind kind, const std::vector<Vec3>& rows) {
  PlotData data;
  data.kind = kind;
  // Label, group and fields are left empty and the line is 0; only value matters to
  // plot_data_points here.
  for (const Vec3& v : rows) data.rows.push_back({v, "", "", {}, 0});
  return data;
}

// Every pole of the recompute's table, plotted as data, lands on its table entry.
TEST(PlottedData, PlaneAndDirectionRowsLandOnTheProgramsOwnMarks) {
  // A cubic, a hexagonal, a triclinic and a monoclinic cell.
  const Cell cells[] = {{1, 1, 1, 90, 90, 90},
                        {3.21, 3.21, 5.21, 90, 90, 120},
                        {5.1, 6.3, 7.7, 81, 97, 112},
                        {4, 5, 6, 90, 104, 90}};
  const Vec3 directions[] = {{1, 0, 0}, {1, 1, 1}, {2, -1, 3}, {0, 0, 1}};
  const Turn turns[] = {{1, 0}, {std::cos(0.7), std::sin(0.7)}};
  int checked = 0;
  for (const Cell& cell : cells) {
    for (const Vec3& direction : directions) {
      for (const Turn& turn : turns) {
        for (const Hemisphere drawn : {Hemisphere::upper, Hemisphere::lower, Hemisphere::both}) {
          ProjectionInputs in;
          in.cell = cell;
          in.direction = direction;
          in.turn = turn;
          in.hemisphere = drawn;
          // Alternating on the running count's parity uses both projections across the loops
          // without running everything twice.
          in.projection = checked % 2 ? ProjectionKind::equal_area : ProjectionKind::stereographic;
          const Projection projection = recompute(in);
          for (const bool planes : {true, false}) {
            const auto& table = planes ? projection.tables.poles : projection.tables.axes;
            std::vector<Vec3> rows;
            // Each table entry's own indices become a data row, so the data must land on that
            // entry's mark.
            for (const TableEntry& e : table) rows.emplace_back(e.i, e.j, e.k);
            const auto points =
                plot_data_points(data_of(planes ? DataKind::planes : DataKind::directions, rows),
                                 in, projection.frame, {});
            ASSERT_EQ(points.size(), table.size());
            for (std::size_t i = 0; i < table.size(); ++i) {
              // Exact equality: data rows must take the same arithmetic path as the table's
              // entries.
              EXPECT_EQ(points[i].p.x, table[i].p.x);
              EXPECT_EQ(points[i].p.y, table[i].p.y);
              EXPECT_EQ(points[i].lower, table[i].lower);
            }
            checked += static_cast<int>(table.size());
          }
        }
      }
    }
  }
  // Guards against the tables coming out almost empty and the test passing without checking
  // anything.
  EXPECT_GT(checked, 1000);
}

TEST(PlottedData, SampleVectorsLandAt100XYOver1PlusZWhateverTheView) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> any(-1, 1);
  ProjectionInputs in;
  // A tilted direction and a turn that are not trivial, so that sample rows visibly ignore them.
  in.direction = {2, -1, 5};
  in.turn = {std::cos(1.1), std::sin(1.1)};
  const ViewFrame frame = build_view_frame(in);
  std::vector<Vec3> rows;
  while (rows.size() < 200) {
    const Vec3 v(any(random), any(random), any(random));
    const double length = v.length();
    // Keeps vectors clearly above the primitive and not too short, then scales them by 3.5 to show
    // that length plays no part.
    if (length > 0.2 && length < 1 && v.z / length > 0.001) rows.push_back(v * 3.5);
  }
  const auto points = plot_data_points(data_of(DataKind::sample, rows), in, frame, {});
  ASSERT_EQ(points.size(), rows.size());
  for (const PlottedPoint& point : points) {
    // point.row leads back to the source row, from which the expected place is worked out.
    const Vec3 s = rows[point.row] / rows[point.row].length();
    EXPECT_NEAR(point.p.x, 100 * s.x / (1 + s.z), 1e-9);
    EXPECT_NEAR(point.p.y, 100 * s.y / (1 + s.z), 1e-9);
  }
}

struct KindView {
  ProjectionKind projection;
  Hemisphere drawn;
};

// Both projections, each hemisphere choice.
const KindView kEveryMap[] = {{ProjectionKind::stereographic, Hemisphere::upper},
                              {ProjectionKind::stereographic, Hemisphere::lower},
                              {ProjectionKind::stereographic, Hemisphere::both},
                              {ProjectionKind::equal_area, Hemisphere::upper},
                              {ProjectionKind::equal_area, Hemisphere::lower},
                              {ProjectionKind::equal_area, Hemisphere::both}};

class EveryKindOnEveryMap : public testing::TestWithParam<KindView> {};

// Planes, directions and sample vectors on cubic, hexagonal and triclinic crystals in general
// orientations, against the independent formulas; rows close to the primitive are left out, as
// the program draws a thin band beyond it on the near side.
TEST_P(EveryKindOnEveryMap, VectorsWhereTheFormulasPutThem) {
  const KindView& c = GetParam();
  const Cell cells[] = {
      {1, 1, 1, 90, 90, 90}, {2.95, 2.95, 4.68, 90, 90, 120}, {5.1, 6.3, 7.7, 81, 97, 112}};
  const Mat33 orientations[] = {bunge(0, 0, 0), bunge(90, 54.7356, 45), bunge(17, 123, 301)};
  std::vector<Vec3> rows;
  // 124 rows (5³ − 1). Rows with k = 1 get 0.25 added to their first index, so not every vector is
  // a lattice one.
  for (int h = -2; h <= 2; ++h)
    for (int k = -2; k <= 2; ++k)
      for (int l = -2; l <= 2; ++l)
        if (h || k || l) rows.emplace_back(h + 0.25 * (k == 1), k, l);
  int compared = 0;
  for (const Cell& cell : cells) {
    const Axes x = axes_of(cell);
    for (const Mat33& g : orientations) {
      const ProjectionInputs in = view_of(cell, g, c.projection, c.drawn);
      const ViewFrame frame = build_view_frame(in);
      for (const DataKind kind : {DataKind::planes, DataKind::directions, DataKind::sample}) {
        const auto points = plot_data_points(data_of(kind, rows), in, frame, {});
        std::size_t next = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
          const Vec3& v = rows[r];
          // Planes are normals built on the reciprocal axes; directions are built on the real
          // axes.
          const Vec3 crystal = kind == DataKind::planes ? x.as * v.x + x.bs * v.y + x.cs * v.z
                                                        : x.a * v.x + x.b * v.y + x.c * v.z;
          // Crystal vectors are carried into the sample frame by gᵀ; sample rows are used as
          // given.
          Vec3 s = kind == DataKind::sample ? v : g.transpose().multiply(crystal);
          s = s / s.length();
          // This row was shown if the next unmatched point came from it.
          const bool shown = next < points.size() && points[next].row == r;
          // Near the primitive the program's band makes showing a row unpredictable. The row is
          // skipped, but a point shown for it is stepped past so the walk stays in step.
          if (std::fabs(s.z) < 0.02) {
            next += shown;
            continue;
          }
          const auto expected = expected_place(s, c.projection, c.drawn);
          ASSERT_EQ(shown, expected.has_value()) << "row " << r << " s.z " << s.z;
          if (!shown) continue;
          EXPECT_NEAR(points[next].p.x, expected->first.x, 1e-4) << r;
          EXPECT_NEAR(points[next].p.y, expected->first.y, 1e-4) << r;
          EXPECT_EQ(points[next].lower, expected->second);
          ++next;
          ++compared;
        }
        // No point is left over beyond those matched to rows.
        EXPECT_EQ(next, points.size());
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryKindOnEveryMap, testing::ValuesIn(kEveryMap));

// The 48 signed permutations of (h k l): the cubic form, written out.
std::vector<Vec3> cubic_form(const Vec3& hkl) {
  std::vector<Vec3> members;
  const double v[3] = {hkl.x, hkl.y, hkl.z};
  // Starting from the sorted order, next_permutation visits all 6 orders. With 8 sign choices each
  // that gives 48 candidates, and the duplicate check removes those made equal by zeros or
  // repeated indices: {1 0 0} leaves 6 and {1 1 1} leaves 8.
  int order[3] = {0, 1, 2};
  do {
    for (int signs = 0; signs < 8; ++signs) {
      const Vec3 m((signs & 1 ? -1 : 1) * v[order[0]], (signs & 2 ? -1 : 1) * v[order[1]],
                   (signs & 4 ? -1 : 1) * v[order[2]]);
      if (std::none_of(members.begin(), members.end(),
                       [&](const Vec3& seen) { return seen.approx(m, 1e-12); })) {
        members.push_back(m);
      }
    }
  } while (std::next_permutation(order, order + 3));
  return members;
}

// The pole figure of a cubic crystal, worked out independently: each axis of the form once, on
// the hemisphere drawn (both ends of one on the primitive).
std::vector<MapPoint> expected_pole_figure(const Mat33& g, const Vec3& hkl, ProjectionKind kind,
                                           Hemisphere drawn) {
  std::vector<Vec3> axes;
  // Each member is flipped onto the drawn side; −1 selects the lower side.
  const double side = drawn == Hemisphere::lower ? -1 : 1;
  for (const Vec3& m : cubic_form(hkl)) {
    Vec3 s = g.transpose().multiply(m / m.length());
    // The small tolerance leaves members lying on the primitive unflipped, so both ends of such an
    // axis remain.
    if (s.z * side < -1e-12) s = s * -1.0;
    // m and −m become one axis once flipped, so each axis is counted once. For {1 0 0} at the
    // identity this leaves the centre and four points on the primitive.
    if (std::none_of(axes.begin(), axes.end(), [&](const Vec3& a) { return a.approx(s, 1e-9); }))
      axes.push_back(s);
  }
  std::vector<MapPoint> points;
  for (const Vec3& s : axes) {
    // For both hemispheres every axis was flipped upward, so it is placed as upper.
    const auto at = expected_place(s, kind, drawn == Hemisphere::both ? Hemisphere::upper : drawn);
    if (at) points.push_back(at->first);
  }
  return points;
}

void expect_same_points(std::vector<MapPoint> got, std::vector<MapPoint> want, double tolerance) {
  // Sorting both lists by coordinates rounded to 0.001 pairs points up regardless of the order
  // they were produced in.
  const auto order = [](const MapPoint& a, const MapPoint& b) {
    return std::make_pair(std::round(a.x * 1e3), std::round(a.y * 1e3)) <
           std::make_pair(std::round(b.x * 1e3), std::round(b.y * 1e3));
  };
  std::sort(got.begin(), got.end(), order);
  std::sort(want.begin(), want.end(), order);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tolerance) << i;
    EXPECT_NEAR(got[i].y, want[i].y, tolerance) << i;
  }
}

std::vector<MapPoint> pole_figure(const Vec3& euler, const Vec3& hkl, const Cell& cell,
                                  ProjectionKind kind, Hemisphere drawn) {
  ProjectionInputs in;
  in.cell = cell;
  in.projection = kind;
  in.hemisphere = drawn;
  // A default view frame is used; the orientation row alone turns the poles.
  const ViewFrame frame = build_view_frame(in);
  // The point group is taken from the cell alone, so a cubic cell gives the cubic form.
  const auto form = form_members(hkl, point_group_of(nullptr, cell));
  std::vector<MapPoint> points;
  for (const PlottedPoint& p :
       plot_data_points(data_of(DataKind::orientations, {euler}), in, frame, form)) {
    points.push_back(p.p);
  }
  return points;
}

TEST(PoleFigure, CubeOrientationShowsTheFormWhereItBelongs) {
  const Cell cubic{1, 1, 1, 90, 90, 90};
  // {1 0 0}: the centre and the four ends of X and Y on the primitive.
  expect_same_points(
      pole_figure({0, 0, 0}, {1, 0, 0}, cubic, ProjectionKind::stereographic, Hemisphere::upper),
      {{0, 0}, {100, 0}, {-100, 0}, {0, 100}, {0, -100}}, 1e-9);
  // {1 1 1}: four poles at 100 / (√3 + 1) along both diagonals.
  const double d = 100 / (std::sqrt(3.0) + 1);
  expect_same_points(
      pole_figure({0, 0, 0}, {1, 1, 1}, cubic, ProjectionKind::stereographic, Hemisphere::upper),
      {{d, d}, {-d, d}, {d, -d}, {-d, -d}}, 1e-9);
}

TEST(PoleFigure, OneElevenAtTheCentreOfTheTurnedCube) {
  const auto points = pole_figure({90, 54.7356, 45}, {1, 1, 1}, {2, 2, 2, 90, 90, 90},
                                  ProjectionKind::stereographic, Hemisphere::upper);
  ASSERT_EQ(points.size(), 4u);
  int at_centre = 0, at_70 = 0;
  // The other three lie 70.53° from the centre: 100 tan(35.26°) = 100 / √2 from it.
  for (const MapPoint& p : points) {
    const double r = std::hypot(p.x, p.y);
    // Example: 100 / √2 ≈ 70.71 is the stereographic radius of a pole 70.53° from the centre.
    at_centre += r < 1e-3;
    at_70 += std::fabs(r - 100 / std::sqrt(2.0)) < 1e-3;
  }
  EXPECT_EQ(at_centre, 1);
  EXPECT_EQ(at_70, 3);
}

class CubicPoleFigures : public testing::TestWithParam<KindView> {};

TEST_P(CubicPoleFigures, EveryAxisOfTheFormOnceOnTheHemisphereDrawn) {
  const KindView& c = GetParam();
  const Vec3 orientations[] = {{0, 0, 0}, {90, 54.7356, 45}, {31, 17, 242}, {200, 150, 10}};
  const Vec3 forms[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 2, 3}};
  for (const Vec3& euler : orientations) {
    for (const Vec3& hkl : forms) {
      SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z << " {"
                                      << hkl.x << hkl.y << hkl.z << "}");
      expect_same_points(
          pole_figure(euler, hkl, {1, 1, 1, 90, 90, 90}, c.projection, c.drawn),
          expected_pole_figure(bunge(euler.x, euler.y, euler.z), hkl, c.projection, c.drawn), 1e-4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, CubicPoleFigures, testing::ValuesIn(kEveryMap));

TEST(PoleFigure, HexagonalPrismPlanesOnThePrimitiveEvery60Degrees) {
  const auto points = pole_figure({0, 0, 0}, {1, 0, 0}, {3.21, 3.21, 5.21, 90, 90, 120},
                                  ProjectionKind::stereographic, Hemisphere::upper);
  ASSERT_EQ(points.size(), 6u);
  std::vector<MapPoint> want;
  for (int n = 0; n < 6; ++n) {
    // a* lies at −30° because it is perpendicular to b, which lies 120° from a along x.
    const double angle = (-30 + 60 * n) * kDeg;
    want.push_back({100 * std::cos(angle), 100 * std::sin(angle)});
  }
  expect_same_points(points, want, 1e-4);
  // (0 0 0 1) of the same orientation is the centre alone.
  expect_same_points(pole_figure({0, 0, 0}, {0, 0, 1}, {3.21, 3.21, 5.21, 90, 90, 120},
                                 ProjectionKind::stereographic, Hemisphere::upper),
                     {{0, 0}}, 1e-9);
}

TEST(PoleFigure, MembersAreTheFormsDistinctPlanes) {
  const PointGroup cubic = point_group_of(nullptr, {1, 1, 1, 90, 90, 90});
  // The counts match cubic_form's: 6, 8 and 48 distinct members.
  EXPECT_EQ(form_members({1, 0, 0}, cubic).size(), 6u);
  EXPECT_EQ(form_members({1, 1, 1}, cubic).size(), 8u);
  EXPECT_EQ(form_members({1, 2, 3}, cubic).size(), 48u);
  const PointGroup triclinic = point_group_of(nullptr, {5.1, 6.3, 7.7, 81, 97, 112});
  // The triclinic cell's group leaves only two members of {1 2 3}.
  EXPECT_EQ(form_members({1, 2, 3}, triclinic).size(), 2u);
}

// Labels beside their marks, one style a group shared by its rows, and a legend of the groups.
TEST(DataLayer, LabelsGroupsAndLegendAllInTheDataRole) {
  DataOverlay overlay;
  // Four sample rows in the upper hemisphere, so every row gets a mark.
  PlotData data = data_of(DataKind::sample, {{0, 0, 1}, {0.5, 0, 1}, {0, 0.5, 1}, {-0.5, 0, 1}});
  // Groups are styled by their order of first appearance: grain A takes style 1, grain B style 2,
  // and the ungrouped last row style 0.
  data.rows[0].group = data.rows[1].group = "grain A";
  data.rows[2].group = "grain B";
  data.rows[1].label = "trace 2";
  overlay.files.push_back(data);
  ProjectionInputs in;
  const Projection projection = recompute(in);
  DisplayList canvas(9255, 8295);
  draw_overlay_on_canvas(overlay, projection, in, canvas);
  std::vector<const DisplayItem*> texts;
  for (const DisplayItem& item : canvas.items()) {
    EXPECT_EQ(item.role, Role::data);
    if (item.kind == DisplayItem::Kind::text) texts.push_back(&item);
  }
  std::vector<std::string> words;
  for (const DisplayItem* t : texts) words.push_back(t->text);
  // The one labelled row comes first, followed by a legend entry for each group in first-seen
  // order.
  EXPECT_EQ(words, (std::vector<std::string>{"trace 2", "grain A", "grain B"}));
  // The label stands right of its mark at (4500 + 40 * 0.5 / 1.118..., 4050).
  const double x = 4500 + 2 * 20 * 100 * 0.5 / (1 + 1 / std::sqrt(1.25)) / std::sqrt(1.25);
  // The label starts kDataMarkRadius + 30 px to the right of its mark's centre.
  EXPECT_NEAR(texts[0]->x1, x + kDataMarkRadius + 30, 1e-6);
  EXPECT_EQ(texts[0]->color, data_style(1).color);
  EXPECT_EQ(texts[1]->color, data_style(1).color);
  EXPECT_EQ(texts[2]->color, data_style(2).color);
  // Rows of one group share their look; the ungrouped row has a third.
  EXPECT_NE(data_style(0), data_style(1));
  EXPECT_NE(data_style(1), data_style(2));
  // The first 56 styles differ pairwise, so that many groups can be told apart.
  for (std::size_t i = 0; i < 56; ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(data_style(i), data_style(j));
  }
  // The ungrouped row is drawn as a circle in style 0's colour.
  EXPECT_TRUE(std::any_of(canvas.items().begin(), canvas.items().end(), [](const DisplayItem& i) {
    return i.kind == DisplayItem::Kind::circle && i.color == data_style(0).color;
  }));
}

TEST(DataLayer, NothingDrawnWithoutData) {
  ProjectionInputs in;
  const Projection projection = recompute(in);
  DisplayList canvas(9255, 8295);
  draw_overlay_on_canvas(DataOverlay{}, projection, in, canvas);
  // An empty overlay adds no items at all, not even a legend.
  EXPECT_TRUE(canvas.items().empty());
}

}  // namespace
}  // namespace kyrenite
