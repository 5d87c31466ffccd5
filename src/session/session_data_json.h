#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "session/session.h"
#include "session/session_data.h"

namespace kyrenite {

// The session's "data" object: {"files": [...], "points": [{"x", "y", "z", "label"}, ...],
// "pole_figure": [h, k, l]}, each key only when it holds something.
nlohmann::ordered_json data_document(const SessionData& data);

// Reads a "data" object; a value of the wrong type, a point that is not a unit vector or a zero
// form is refused with its key named.
std::optional<SessionProblem> read_data_document(const nlohmann::ordered_json& document,
                                                 SessionData& data);

}  // namespace kyrenite
