/*
 * Builds crystal B's pole and axis tables in A's view. Each orientation moves B's real and
 * reciprocal bases into A's frame, turns them with A's view frame, fills temporary tables and
 * appends them tagged with their variant. Filling stops with Fill::full as soon as any table
 * fills.
 */
#include "projection/second_crystal.h"

namespace kyrenite {
namespace {

// Appends one variant's entries; Fill::full once the table would pass its capacity.
Fill append(const std::vector<TableEntry>& found, int variant, std::vector<SecondEntry>& table) {
  for (const TableEntry& e : found) {
    // Checked before each push, so each of the two output tables holds at most kTableCapacity
    // entries.
    if (static_cast<int>(table.size()) >= kTableCapacity) return Fill::full;
    table.push_back({e, variant});
  }
  return Fill::complete;
}

}  // namespace

Basis second_basis_in_first(const Basis& real_b, const Mat33& m) {
  // Since c_B = M c_A, the transpose takes B's components back to A's when M is orthogonal.
  const Mat33 back = m.transpose();
  return {back.multiply(real_b.a), back.multiply(real_b.b), back.multiply(real_b.c)};
}

Fill fill_second_crystal(const ProjectionInputs& inputs, const ViewFrame& frame,
                         SecondTables& tables) {
  // Cleared first, so with no second crystal both tables are empty. On Fill::full the entries
  // appended so far remain.
  tables = {};
  if (!inputs.second) return Fill::complete;
  const SecondCrystal& second = *inputs.second;
  const Basis real_b = calc_real_basis(second.cell);
  const Basis reciprocal_b = calc_reci_basis(real_b);
  const auto nothing = [](const TableEntry&) {};
  for (std::size_t i = 0; i < second.orientations.size(); ++i) {
    const Mat33& m = second.orientations[i];
    // variants is read in step with orientations, so it must be at least as long.
    const int variant = second.variants[i];
    std::vector<TableEntry> poles, axes;
    const Basis real = second_basis_in_first(real_b, m);
    const Basis reciprocal = second_basis_in_first(reciprocal_b, m);
    // The short-circuit leaves the axes unfilled once the poles' fill is full.
    const bool full =
        fill_table(inputs, turn_basis_into_view(frame.rotation, frame.turn, reciprocal), poles,
                   nothing) == Fill::full ||
        fill_table(inputs, turn_basis_into_view(frame.rotation, frame.turn, real), axes, nothing) ==
            Fill::full;
    if (full || append(poles, variant, tables.poles) == Fill::full ||
        append(axes, variant, tables.axes) == Fill::full) {
      return Fill::full;
    }
  }
  return Fill::complete;
}

}  // namespace kyrenite
