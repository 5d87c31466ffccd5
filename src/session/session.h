#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/holder.h"
#include "model/inputs.h"
#include "model/language.h"
#include "model/net_style.h"
#include "model/printer_settings.h"
#include "model/second_crystal_choice.h"
#include "session/session_data.h"

namespace kyrenite {

inline constexpr const char* kSessionFormat = "kyrenite-session";
inline constexpr int kSessionVersion = 1;

// Everything a user sets, as a session file keeps it. The space group is kept as typed (a
// Hermann–Mauguin symbol or a number); whoever opens the session looks it up.
struct Session {
  ProjectionInputs inputs;  // its space_group pointer is not kept; see space_group below
  WulffNet net;
  PrinterSettings printer;
  std::string crystal_file, crystal_block, space_group;
  std::optional<Language> language;  // of the window; none: whichever it speaks
  HolderSettings holder;
  HolderTilt holder_tilt;      // the readings the picture was tilted to
  bool holder_reach = false;   // the holder's reach drawn over the picture
  std::string intensity;       // the structure factors shown: "xray", "electron" or ""
  SessionData data;            // the user's own data on the picture
  SecondCrystalChoice second;  // kept only while on
};

// Why a session file was refused: the key at fault (empty when the whole file is) and a message
// in Japanese and in English.
struct SessionProblem {
  std::string key;
  std::string message_ja, message_en;
};

// The refusal of one key's value, in Japanese and in English.
SessionProblem bad_value(const std::string& key, const std::string& why);

// The session as a small JSON document with its format name and version.
std::string write_session(const Session& session);

// Reads a session document. Unknown keys are ignored and missing keys take the values of `start`;
// a document that is not a session, of a newer version, truncated, or with a value out of range is
// refused as a whole.
std::variant<Session, SessionProblem> read_session(std::string_view text, const Session& start);

}  // namespace kyrenite
