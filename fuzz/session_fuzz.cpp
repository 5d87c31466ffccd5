#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "session/session.h"

// A session file is read untrusted: any bytes give a session or a refusal naming why, and an
// accepted session writes back to a document that reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = read_session(text, Session{});
  if (const auto* problem = std::get_if<SessionProblem>(&result)) {
    if (problem->message_en.empty() || problem->message_ja.empty()) std::abort();
    return 0;
  }
  const std::string written = write_session(std::get<Session>(result));
  const auto again = read_session(written, Session{});
  if (!std::holds_alternative<Session>(again)) std::abort();
  if (write_session(std::get<Session>(again)) != written) std::abort();
  return 0;
}
