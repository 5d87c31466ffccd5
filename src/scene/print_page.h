#pragma once

#include <string>
#include <vector>

#include "model/inputs.h"
#include "model/language.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "model/surface.h"
#include "model/tables.h"
#include "projection/second_crystal.h"

namespace kyrenite {

// Draws the printed page on `printer` from the tables of the last recompute (empty before the
// first) and the values entered now, and ends the document. The header is written in `language`;
// `notes` are further lines under it (the crystal, when one is loaded), printed as the
// conventions line is. A second crystal's marks are drawn from its tables when given, and its
// legend is one more note.
void print_projection(const ProjectionInputs& inputs, const Tables& tables, const WulffNet& net,
                      const PrinterSettings& settings, Surface& printer,
                      const std::vector<std::string>& notes = {}, Language language = Language::ja,
                      const SecondTables* second = nullptr);

}  // namespace kyrenite
