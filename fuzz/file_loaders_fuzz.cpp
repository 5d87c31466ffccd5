#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "crystal/crystal_file.h"
#include "model/shortened_text.h"
#include "session/session_file.h"

namespace {

// One file for every input of the run, written again each time.
const std::string& scratch_file() {
  static const std::string path = [] {
    std::string name = "/tmp/kyrenite-fuzz-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) std::abort();
    ::close(fd);
    return name;
  }();
  return path;
}

bool names_the_file(const std::string& message) {
  return message.rfind(scratch_file() + ": ", 0) == 0;
}

std::size_t characters(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

// The bytes as a file on disk, opened both as a crystal and as a session: each is loaded or
// refused with the file named, and what a crystal puts on the page is short.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  std::FILE* file = std::fopen(scratch_file().c_str(), "wb");
  if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
    std::abort();
  }
  const auto crystal = load_crystal(scratch_file());
  if (const auto* problem = std::get_if<CrystalProblem>(&crystal)) {
    if (!names_the_file(problem->message_en) || !names_the_file(problem->message_ja)) std::abort();
  } else {
    const Crystal& loaded = std::get<Crystal>(crystal);
    if (characters(loaded.name) > kShownTextLength) std::abort();
    if (characters(loaded.formula) > kShownTextLength) std::abort();
  }
  const auto session = open_session_file(scratch_file(), Session{});
  if (const auto* problem = std::get_if<SessionProblem>(&session)) {
    if (!names_the_file(problem->message_en) || !names_the_file(problem->message_ja)) std::abort();
  }
  return 0;
}
