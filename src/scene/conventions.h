#pragma once

#include <string>

#include "model/display_list.h"
#include "model/inputs.h"
#include "model/language.h"

namespace kyrenite {

// One line naming the projection, the hemisphere and the centre direction, e.g.
// "Stereographic (equal-angle), upper hemisphere, centre (1 0 0)", or in Japanese.
// With `euler`, for a view whose orientation was given as one, the line also names the view's
// Bunge Euler angles.
std::string conventions_line(const ProjectionInputs& inputs, Language language = Language::en,
                             bool euler = false);

// True while the projection and hemisphere are the equal-angle upper ones the page always had.
bool has_default_conventions(const ProjectionInputs& inputs);

// The height (twips) of the band below the canvas that carries the line in exports.
inline constexpr double kCaptionBand = 300;

// Copies the canvas into `picture` (the canvas's width, kCaptionBand taller) and prints the
// conventions line in the band below it, so that it never covers the map.
void caption_canvas(const DisplayList& canvas, const ProjectionInputs& inputs, DisplayList& picture,
                    Language language = Language::en, bool euler = false);

}  // namespace kyrenite
