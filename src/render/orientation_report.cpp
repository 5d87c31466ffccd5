/*
 * Turns a view frame into two reports of one orientation, plain text and JSON. Each report
 * computes the orientation matrix once through reported and reads the Euler angles and axis-angle
 * from it. It then asks indices_along for the crystal directions along each sample axis, in
 * kSampleAxes order. Every number goes through round_trip_number, so it reads back exactly, and
 * numbers joins three of them between the brackets and separator it is given.
 */
#include "render/orientation_report.h"

#include "geometry/euler_orientation.h"
#include "geometry/view_orientation.h"
#include "render/number_format.h"

namespace kyrenite {
namespace {

struct Reported {
  Mat33 g;
  EulerAngles euler;
  AxisAngle turn;
};

// The Euler angles and the axis and angle both come from this one matrix, so the three forms in a
// report always describe the same orientation.
Reported reported(const ViewFrame& frame) {
  const Mat33 g = view_orientation(frame);
  return {g, euler_from_matrix(g), axis_angle_from_matrix(g)};
}

std::string numbers(const Vec3& v, const char* open, const char* separator, const char* close) {
  return open + round_trip_number(v.x) + separator + round_trip_number(v.y) + separator +
         round_trip_number(v.z) + close;
}

std::string json_list(const Vec3& v) { return numbers(v, "[", ", ", "]"); }

// The sample axes in the order the report lists them, with their words.
struct Named {
  SampleAxis axis;
  const char* key;
  const char* text;
};

// This order fixes the order of the lines in the text and of the members in the JSON; key names
// the JSON member and text labels the text line.
constexpr Named kSampleAxes[] = {{SampleAxis::Z, "centre", "centre (sample Z)"},
                                 {SampleAxis::X, "right", "right (sample X)"},
                                 {SampleAxis::Y, "up", "up (sample Y)"}};

}  // namespace

std::string orientation_text(const ViewFrame& frame) {
  const Reported r = reported(frame);
  const EulerAngles& e = r.euler;
  std::string text = "Bunge Euler angles phi1 Phi phi2 (degrees): " +
                     numbers({e.phi1, e.Phi, e.phi2}, "", " ", "\n");
  text += "g by rows (crystal = g . sample):\n";
  for (int i = 0; i < 3; ++i) text += numbers(r.g.row_copy(i), "  ", " ", "\n");
  text += "axis, angle (degrees): " + numbers(r.turn.axis, "[", " ", "] ") +
          round_trip_number(r.turn.angle_deg) + "\n";
  for (const Named& along : kSampleAxes) {
    const CrystalIndices c = indices_along(frame, along.axis);
    text += std::string(along.text) + ": " + numbers(c.axis, "[", " ", "] ") +
            numbers(c.plane, "(", " ", ")\n");
  }
  return text +
         "frames: crystal x || a, z || c*, y = z x x (for a hexagonal cell too); sample X right, "
         "Y up, Z towards the viewer; passive, the crystal's axes are the sample's turned "
         "right-handedly by the angle about the axis\n";
}

std::string orientation_json(const ViewFrame& frame) {
  const Reported r = reported(frame);
  const EulerAngles& e = r.euler;
  std::string json = "{\"euler_deg\": " + json_list({e.phi1, e.Phi, e.phi2});
  json += ", \"matrix\": [" + json_list(r.g.row_copy(0)) + ", " + json_list(r.g.row_copy(1)) +
          ", " + json_list(r.g.row_copy(2)) + "]";
  json += ", \"axis\": " + json_list(r.turn.axis);
  json += ", \"angle_deg\": " + round_trip_number(r.turn.angle_deg);
  for (const Named& along : kSampleAxes) {
    const CrystalIndices c = indices_along(frame, along.axis);
    // Each sample axis becomes a member named by its key, holding the axis direction and the plane
    // as three-number lists.
    json += ", \"" + std::string(along.key) + "\": {\"axis\": " + json_list(c.axis) +
            ", \"plane\": " + json_list(c.plane) + "}";
  }
  return json + "}\n";
}

}  // namespace kyrenite
