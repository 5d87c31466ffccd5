#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyrenite {

// Why a file could not be written: one line naming it and the system's reason; empty when it was.
using WriteError = std::optional<std::string>;

// One file to write: its path as the file system spells it (any bytes), and what goes into it.
struct FileOutput {
  std::string path;
  std::string_view bytes;
};

// "-" and "/dev/stdout" both mean the standard output.
bool is_standard_output(const std::string& path);

// Writes all the outputs or, as far as the system allows, none. An ordinary file (or a name not yet
// taken) is written whole to a temporary file beside it, flushed to disk and only then renamed over
// it, so a failure leaves the old file as it was. A device, a pipe or the standard output cannot be
// replaced and is written directly, after every ordinary file has been written in full. The outputs
// are put in place in the order given.
WriteError write_files(const std::vector<FileOutput>& outputs);

WriteError write_file(const std::string& path, std::string_view bytes);

}  // namespace kyrenite
