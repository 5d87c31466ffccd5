#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "model/second_crystal_choice.h"
#include "session/session.h"

namespace kyrenite {

// The second crystal as a session keeps it under "second_crystal".
nlohmann::ordered_json second_crystal_json(const SecondCrystalChoice& choice);

// Reads "second_crystal" when the document has it; the key at fault otherwise.
std::optional<SessionProblem> read_second_crystal(const nlohmann::ordered_json& document,
                                                  SecondCrystalChoice& choice);

}  // namespace kyrenite
