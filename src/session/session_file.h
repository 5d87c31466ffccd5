#pragma once

#include <string>
#include <variant>

#include "session/session.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// A session read from a file, with its space group looked up.
struct OpenedSession {
  Session session;
  const gemmi::SpaceGroup* space_group = nullptr;  // none when the session names none
};

// Reads, checks and resolves a session file as a whole; a problem names the file. Nothing of a
// refused file is used.
std::variant<OpenedSession, SessionProblem> open_session_file(const std::string& path,
                                                              const Session& start);

}  // namespace kyrenite
