#include "platform/system/linux_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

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
  fs::create_directories(dir_ / "folder");
  struct Case {
    fs::path path;
    bool ok;
    bool missing;
    int err;
  };
  const Case kCases[] = {
      {dir_ / "absent", true, true, 0},
      {dir_ / "plain" / "below", true, true, 0},  // a file on the way: cannot exist
      {dir_ / "folder", false, false, EISDIR},
      {dir_ / "plain", true, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path.string());
    auto got = files_.read(c.path);
    ASSERT_EQ(got.ok(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(got.error(), errno_text(c.err));
      continue;
    }
    EXPECT_EQ(got->missing, c.missing);
  }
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
