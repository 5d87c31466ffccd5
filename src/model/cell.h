#pragma once

namespace kyrenite {

// Lattice constants (any length unit; ångström from a crystal file) and interaxial angles
// (degrees).
struct Cell {
  double a = 1, b = 1, c = 1;  // at, bt, ct
  double alpha = 90, beta = 90, gamma = 90;
};

// Four indices are shown exactly while the angles are 90, 90 and 120.
inline bool is_hexagonal(const Cell& cell) {
  return cell.alpha == 90 && cell.beta == 90 && cell.gamma == 120;
}

}  // namespace kyrenite
