#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kyrenite {

// The numbers typed in a box, separated by spaces or commas, with braces and brackets left aside;
// none when a word is not a finite number. The minus sign as typeset reads as a minus.
std::optional<std::vector<double>> typed_numbers(QString text);

}  // namespace kyrenite
