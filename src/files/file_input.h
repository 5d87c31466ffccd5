#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace kyrenite {

enum class ReadFault { missing, not_regular, too_large, unreadable };

// The whole of an ordinary file of at most `max_bytes`. Anything else (a folder, a device, a named
// pipe that would wait for a writer for ever, a file grown past the limit) is a fault, found
// without reading more than one byte past the limit.
std::variant<std::string, ReadFault> read_bounded_file(const std::string& path,
                                                       std::size_t max_bytes);

}  // namespace kyrenite
