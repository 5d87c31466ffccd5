#include "files/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kyrenite {
namespace {

class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      // Without O_NONBLOCK, opening a named pipe would wait for a writer.
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::variant<std::string, ReadFault> read_bounded_file(const std::string& path,
                                                       std::size_t max_bytes) {
  const OpenFile file(path);
  if (file.fd() < 0) return errno == ENOENT ? ReadFault::missing : ReadFault::unreadable;
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) return ReadFault::unreadable;
  if (!S_ISREG(status.st_mode)) return ReadFault::not_regular;
  if (static_cast<unsigned long long>(status.st_size) > max_bytes) return ReadFault::too_large;
  // One byte more than the file says it holds shows whether it grew; more room is made only then.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  while (filled <= max_bytes) {
    if (filled == text.size()) text.resize(std::min(2 * text.size(), max_bytes + 1));
    const ssize_t got = ::read(file.fd(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadFault::unreadable;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > max_bytes) return ReadFault::too_large;
  text.resize(filled);
  return text;
}

}  // namespace kyrenite
