/*
 * Tests the file helpers write_file, write_files and read_bounded_file against a fresh temporary
 * folder for each test. FolderTest creates a uniquely named folder in its constructor and removes
 * it with everything inside in its destructor. Its helpers build paths inside that folder, write
 * and read whole files byte for byte, and count the folder's entries. Writers are checked for
 * keeping the file mode, writing through symbolic links and leaving no stray files. The reader is
 * checked for enforcing its size limit and refusing anything that is not an ordinary file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/file_input.h"
#include "files/file_output.h"

namespace kyrenite {
namespace {

namespace fs = std::filesystem;

class FolderTest : public testing::Test {
 protected:
  FolderTest() {
    // mkdtemp overwrites the trailing XXXXXX in place, so the template must sit in a writable
    // buffer; the non-const string's data() gives one.
    std::string name = (fs::temp_directory_path() / "kyrenite-files-XXXXXX").string();
    folder_ = ::mkdtemp(name.data());
  }
  // remove_all deletes the folder with whatever a test left in it, so no test sees another test's
  // files.
  ~FolderTest() override { fs::remove_all(folder_); }

  std::string path(const char* name) const { return (folder_ / name).string(); }

  // Binary mode keeps the bytes exactly as written, with no newline translation, so comparisons
  // are byte for byte.
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static void put(const std::string& path, const std::string& text) {
    // The unnamed stream is flushed and closed at the end of this statement, so the text is on
    // disk before the caller's next line runs.
    std::ofstream(path, std::ios::binary) << text;
  }

  // Counts only the folder's direct entries; tests use it to show that no temporary or partial
  // file was left behind.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

using FileOutputTest = FolderTest;
using FileInputTest = FolderTest;

// The mode is set to 0640 beforehand so that the check below proves the mode was carried over from
// the old file; masking with 07777 drops the file-type bits from st_mode. A false result from
// write_file means success.
TEST_F(FileOutputTest, ReplacesAFileKeepingItsModeAndLeavesNoTemporaryFile) {
  const std::string target = path("t.csv");
  put(target, "old");
  ::chmod(target.c_str(), 0640);
  EXPECT_FALSE(write_file(target, "new"));
  EXPECT_EQ(contents(target), "new");
  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  // Exactly one entry means the replacement left no temporary file next to the target.
  EXPECT_EQ(entries(), 1u);
}

// The new text must reach the file the link points to, and the link itself must still be a link
// afterwards.
TEST_F(FileOutputTest, WritesThroughALinkAndKeepsTheLink) {
  const std::string target = path("real.json"), link = path("link.json");
  put(target, "old");
  fs::create_symlink(target, link);
  EXPECT_FALSE(write_file(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(target), "new");
}

// An empty name makes the path the folder itself, which fails as a directory; the other case fails
// because the parent folder is missing. The first file in each batch is valid, yet the folder must
// stay empty, so write_files writes all of the files or none.
TEST_F(FileOutputTest, AFailureNamesTheFileAndTheReasonAndWritesNothing) {
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"missing/t.csv", "No such file or directory"}, {"", "Is a directory"}};
  for (const auto& c : cases) {
    const std::string target = path(c.name);
    const WriteError error = write_files({{path("first.csv"), "a"}, {target, "b"}});
    ASSERT_TRUE(error.has_value()) << c.name;
    // The error text is "cannot write ", then the full path, then the system's reason.
    EXPECT_EQ(*error, "cannot write " + target + ": " + c.reason);
    EXPECT_EQ(entries(), 0u) << c.name;
  }
}

// A limit of 4 accepts the 4-byte file and a limit of 3 refuses it, so the limit is inclusive. A
// folder, a FIFO and the character device /dev/zero are all refused as not_regular instead of
// being read.
TEST_F(FileInputTest, ReadsOnlyAnOrdinaryFileWithinTheLimit) {
  put(path("four"), "1234");
  fs::create_directory(path("folder"));
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::size_t limit;
    std::variant<std::string, ReadFault> expected;
  } cases[] = {
      {"four", 4, std::string("1234")},    {"four", 3, ReadFault::too_large},
      {"none", 4, ReadFault::missing},     {"folder", 4, ReadFault::not_regular},
      {"pipe", 4, ReadFault::not_regular},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_bounded_file(path(c.name), c.limit), c.expected) << c.name << ' ' << c.limit;
  }
  EXPECT_EQ(read_bounded_file("/dev/zero", 4),
            (std::variant<std::string, ReadFault>(ReadFault::not_regular)));
}

}  // namespace
}  // namespace kyrenite
