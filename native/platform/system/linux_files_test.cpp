#include "platform/system/linux_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/fake/pipe_rescue.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class LinuxFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvane-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static unsigned mode_of(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0);
    return st.st_mode & 0777;
  }

  fs::path dir_;
  LinuxFiles files_;
};

TEST_F(LinuxFilesTest, ReplaceLeavesTheNewTextOwnerOnlyAndNoTempFile) {
  const fs::path file = dir_ / "model.json";
  put(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  put(dir_ / "model.json.tmp", "stale temp from a crash");
  ASSERT_TRUE(files_.replace(file, "new"));
  EXPECT_EQ(text_of(file), "new");
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_FALSE(fs::exists(dir_ / "model.json.tmp"));
  auto back = files_.read(file);
  ASSERT_TRUE(back) << back.error();
  EXPECT_FALSE(back->missing);
  EXPECT_EQ(back->text, "new");
}

TEST_F(LinuxFilesTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemp) {
  // A file-size limit makes the write fail half way, as a full disk does.
  const fs::path file = dir_ / "corrections.json";
  put(file, "old corrections");
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Status st = files_.replace(file, std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), errno_text(EFBIG));
  EXPECT_EQ(text_of(file), "old corrections");
  EXPECT_FALSE(fs::exists(dir_ / "corrections.json.tmp"));
}

TEST_F(LinuxFilesTest, AFailedRenameKeepsWhatWasThereAndRemovesTheTemp) {
  // A folder that is not empty cannot be renamed over.
  const fs::path target = dir_ / "model.json";
  fs::create_directories(target / "inside");
  Status st = files_.replace(target, "new");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), errno_text(EISDIR));
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_FALSE(fs::exists(dir_ / "model.json.tmp"));
}

TEST_F(LinuxFilesTest, ReadTellsMissingFromUnreadable) {
  put(dir_ / "plain", "x");
  put(dir_ / "five", "12345");
  fs::create_directories(dir_ / "folder");
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    uint64_t max_bytes;
    bool missing;
    bool not_regular;
    std::string error;  // empty: read
  };
  const Case kCases[] = {
      {dir_ / "absent", kAnySize, true, false, ""},
      {dir_ / "plain" / "below", kAnySize, true, false, ""},  // a file on the way: cannot exist
      {dir_ / "plain", kAnySize, false, false, ""},
      // Anything but a regular file reads as missing, and says so.
      {dir_ / "folder", kAnySize, true, true, ""},
      {dir_ / "pipe", kAnySize, true, true, ""},  // no writer: opening must not wait for one
      {"/dev/null", kAnySize, true, true, ""},
      {dir_ / "five", 5, false, false, ""},
      {dir_ / "five", 4, false, false, "file too large: 5 bytes, at most 4"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path.string());
    PipeRescue rescue(dir_ / "pipe", O_WRONLY);
    auto got = files_.read(c.path, c.max_bytes);
    EXPECT_FALSE(rescue.rescued()) << "the read waited for a writer";
    ASSERT_EQ(got.ok(), c.error.empty()) << (got.ok() ? "" : got.error());
    if (!got.ok()) {
      EXPECT_EQ(got.error(), c.error);
      continue;
    }
    EXPECT_EQ(got->missing, c.missing);
    EXPECT_EQ(got->not_regular, c.not_regular);
    if (!c.missing) {
      EXPECT_EQ(got->text, text_of(c.path));
    }
  }
}

// Day files hold one record a line: what is appended after a crash that cut
// the last line short starts a line of its own, and an append that fails part
// way (a full disk, here a file-size limit) leaves no part of itself behind.
TEST_F(LinuxFilesTest, AppendKeepsTheFileToWholeLines) {
  struct Case {
    const char* name;
    std::string before;
    uint64_t size_limit;  // 0: none
    bool ok;
    std::string after;
  };
  const std::string record(400, 'r');
  const Case kCases[] = {
      {"whole lines", "a\n", 0, true, "a\n" + record + "\n"},
      {"a line cut short", "a\nfrag", 0, true, "a\nfrag\n" + record + "\n"},
      {"an empty file", "", 0, true, record + "\n"},
      {"failing half way", "a\n", 100, false, "a\n"},
      {"failing after ending the cut line", "a\nfrag", 100, false, "a\nfrag\n"},
      {"failing before ending the cut line", "a\nfrag", 6, false, "a\nfrag"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path day = dir_ / "2026-01-10.jsonl";
    put(day, c.before);
    struct rlimit old_limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    if (c.size_limit > 0) {
      struct rlimit small = old_limit;
      small.rlim_cur = c.size_limit;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    Status st = files_.append(day, record + "\n");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_EQ(st.ok(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(st.error(), errno_text(EFBIG));
    }
    EXPECT_EQ(text_of(day), c.after);
  }
}

TEST_F(LinuxFilesTest, AppendRefusesAPipeWithoutWaitingForAReader) {
  const fs::path day = dir_ / "2026-01-10.jsonl";
  ASSERT_EQ(::mkfifo(day.c_str(), 0600), 0);
  PipeRescue rescue(day, O_RDONLY);
  Status st = files_.append(day, "a\n");
  EXPECT_FALSE(rescue.rescued()) << "the append waited for a reader";
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), errno_text(EINVAL));
}

TEST_F(LinuxFilesTest, AppendCreatesOwnerOnlyAndFollowsNoLink) {
  const fs::path day = dir_ / "2026-01-10.jsonl";
  ASSERT_TRUE(files_.append(day, "a\n"));
  ASSERT_TRUE(files_.append(day, "b\n"));
  EXPECT_EQ(text_of(day), "a\nb\n");
  EXPECT_EQ(mode_of(day), 0600u);

  put(dir_ / "elsewhere", "");
  fs::create_symlink(dir_ / "elsewhere", dir_ / "link.jsonl");
  Status st = files_.append(dir_ / "link.jsonl", "c\n");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), errno_text(ELOOP));
  EXPECT_EQ(text_of(dir_ / "elsewhere"), "");
}

TEST_F(LinuxFilesTest, RenameReplacesTheTarget) {
  put(dir_ / "corrections.json", "damaged");
  put(dir_ / "corrections.json.bad", "older damage");
  ASSERT_TRUE(files_.rename(dir_ / "corrections.json", dir_ / "corrections.json.bad"));
  EXPECT_FALSE(fs::exists(dir_ / "corrections.json"));
  EXPECT_EQ(text_of(dir_ / "corrections.json.bad"), "damaged");
  Status st = files_.rename(dir_ / "absent", dir_ / "b");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), errno_text(ENOENT));
}

TEST_F(LinuxFilesTest, PrivateFoldersAreTheUsersAloneAndNoLinkStandsIn) {
  const fs::path made = dir_ / "a" / "harness-c";
  ASSERT_TRUE(files_.create_private_folder(made));
  EXPECT_EQ(mode_of(made), 0700u);
  EXPECT_TRUE(files_.create_private_folder(made));  // already there: fine

  fs::create_directories(dir_ / "real");
  fs::create_symlink(dir_ / "real", dir_ / "linked");
  put(dir_ / "file", "");
  for (const char* name : {"linked", "file"}) {
    SCOPED_TRACE(name);
    Status st = files_.create_private_folder(dir_ / name);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), errno_text(ENOTDIR));
  }
}

}  // namespace
}  // namespace corvane
