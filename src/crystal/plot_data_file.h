#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "crystal/crystal.h"
#include "model/vec.h"

namespace kyrenite {

// The largest data file read, and the most rows it may hold: every row is drawn, and an
// orientation as every member of a form.
inline constexpr std::size_t kMaxPlotFileBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxPlotRows = 20000;

// What the rows of a data file are, named by its header.
enum class DataKind {
  planes,        // h,k,l (or h,k,i,l): plane normals of the crystal
  directions,    // u,v,w (or u,v,t,w): lattice directions
  sample,        // x,y,z: vectors of the sample frame (X right, Y up, Z towards the viewer)
  orientations,  // phi1,Phi,phi2: Bunge Euler angles in degrees, drawn as a pole figure
};

// One row: its vector (three indices, four-index forms reduced to three; x y z; or φ1 Φ φ2), its
// label and group (empty when none) and its fields as written, in the header's order.
struct DataRow {
  Vec3 value;
  std::string label, group;
  std::vector<std::string> fields;
  int line = 0;
};

struct PlotData {
  std::string source;  // the file as the user named it
  DataKind kind = DataKind::planes;
  bool four_index = false;           // the indices were written h,k,i,l or u,v,t,w
  std::vector<std::string> columns;  // the header's names, in its order
  std::vector<DataRow> rows;
};

// The header names the columns in any order: h,k,l or h,k,i,l; u,v,w or u,v,t,w; x,y,z; or
// phi1,Phi,phi2; with label and group where wanted. Blank lines and lines starting with '#' are
// passed over. A file that is not text, an unknown or repeated column, a row of the wrong length,
// a field that is not a number, a zero vector or a four-index form whose third index is not minus
// the sum of the first two is refused, naming the file and the line.
OrProblem<PlotData> read_plot_data(std::string_view text, const std::string& source);

// The same from an ordinary file of at most kMaxPlotFileBytes.
OrProblem<PlotData> load_plot_data(const std::string& path);

// The rows as the program writes its own data files (e.g. the points added on the window's
// picture): the header, then one line a row, numbers read back exactly.
std::string write_plot_data(const PlotData& data);

}  // namespace kyrenite
