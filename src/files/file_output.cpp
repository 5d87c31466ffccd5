#include "files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace kyrenite {
namespace {

// Writes all of `bytes`, going on after a partial write or a signal; 0 or the system's error.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A new file gets the mode an ordinary creation would give it; mkstemp's is private.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a symbolic link leads to is replaced, not the link.
std::string resolved(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char target[PATH_MAX];
  return ::realpath(path.c_str(), target) != nullptr ? std::string(target) : path;
}

// One output on its way: for an ordinary file, the complete temporary file beside it.
class PendingOutput {
 public:
  explicit PendingOutput(const FileOutput& output) : output_(output) {}
  ~PendingOutput() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  PendingOutput(const PendingOutput&) = delete;
  PendingOutput& operator=(const PendingOutput&) = delete;

  // Writes the temporary file of an ordinary target; 0 or the system's error.
  int stage() {
    if (is_standard_output(output_.path)) return 0;
    struct stat status {};
    if (::stat(output_.path.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) return EISDIR;
      direct_ = !S_ISREG(status.st_mode);
      if (direct_) return 0;
      // A file its owner made read-only is not replaced behind the owner's back.
      if (::access(output_.path.c_str(), W_OK) != 0) return errno;
      mode_ = status.st_mode & 07777;
    } else {
      mode_ = new_file_mode();
    }
    target_ = resolved(output_.path);
    std::string name = folder_of(target_) + "/.kyrenite-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    temporary_ = name;
    int error = ::fchmod(fd, mode_) != 0 ? errno : write_all(fd, output_.bytes);
    // The data must be on disk before the rename makes it the file; a full disk may say so only
    // here.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
  }

  // Renames the temporary file over the target, or writes a device, pipe or standard output.
  int put_in_place() {
    if (is_standard_output(output_.path)) return write_all(STDOUT_FILENO, output_.bytes);
    if (direct_) return write_directly();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
    temporary_.clear();
    return 0;
  }

  WriteError failure(int error) const {
    const std::string what =
        is_standard_output(output_.path) ? std::string("the standard output") : output_.path;
    return "cannot write " + what + ": " + std::strerror(error);
  }

 private:
  int write_directly() const {
    const int fd = ::open(output_.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = write_all(fd, output_.bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
  }

  FileOutput output_;
  std::string target_;
  std::string temporary_;
  mode_t mode_ = 0;
  bool direct_ = false;
};

}  // namespace

bool is_standard_output(const std::string& path) { return path == "-" || path == "/dev/stdout"; }

WriteError write_files(const std::vector<FileOutput>& outputs) {
  std::deque<PendingOutput> pending;
  for (const FileOutput& output : outputs) {
    PendingOutput& next = pending.emplace_back(output);
    if (const int error = next.stage()) return next.failure(error);
  }
  for (PendingOutput& output : pending) {
    if (const int error = output.put_in_place()) return output.failure(error);
  }
  return std::nullopt;
}

WriteError write_file(const std::string& path, std::string_view bytes) {
  return write_files({{path, bytes}});
}

}  // namespace kyrenite
