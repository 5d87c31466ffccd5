#pragma once

#include <string>
#include <string_view>

namespace kyrenite {

// The number at the start of a text box's text; text that does not begin with a number gives 0.
double text_to_number(std::string_view text);

// True when the whole text, blanks around it aside, is one number the text-to-number rule reads
// completely ("3.21", "-.5", "1E+20"); "3,21", "2x", "abc" and blank text are not.
bool is_clean_number(std::string_view text);

// A number as it is written into a text box: shortest form, 15 significant digits, "0.5", "-1".
std::string number_to_text(double value);

// A number as the print layout writes it: sign blank, no 0 before the point, one trailing blank.
std::string print_number(double value);

}  // namespace kyrenite
