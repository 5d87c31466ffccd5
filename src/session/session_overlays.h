#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "model/cones.h"
#include "session/session.h"

namespace kyrenite {

// Adds "cones" and "kikuchi" to a session document, each only when it draws something or differs
// from the start, so a session without them reads as before.
void write_overlays(const Overlays& overlays, nlohmann::ordered_json& document);

// Reads "cones" (replacing the start's) and "kikuchi" where present; why a value is unusable
// otherwise.
std::optional<SessionProblem> read_overlays(const nlohmann::ordered_json& document,
                                            Overlays& overlays);

}  // namespace kyrenite
