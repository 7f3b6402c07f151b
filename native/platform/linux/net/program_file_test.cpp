#include "platform/linux/net/program_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/linux/net/testing/child_process.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = testing_support::make_temp_dir("corvane-program-");
    ASSERT_TRUE(dir.ok());
    dir_ = *dir;
    program_ = dir_ / "corvane";
    std::ofstream(program_) << "old program";
    fs::permissions(program_, fs::perms(0750), fs::perm_options::replace);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_, program_;
};

TEST_F(ProgramFileTest, ReplacesTheFileKeepingItsPermissions) {
  struct stat st {};
  ASSERT_EQ(stat(program_.c_str(), &st), 0);
  const ino_t before = st.st_ino;
  ASSERT_TRUE(replace_program_file(program_, "new program").ok());
  EXPECT_EQ(read_file(program_), "new program");
  ASSERT_EQ(stat(program_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  EXPECT_NE(st.st_ino, before);  // a new file took the name; the running one was not written into
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ProgramFileTest, RefusesWhatIsNotAProgramFile) {
  fs::create_directory(dir_ / "folder");
  for (const fs::path& target : {dir_ / "missing", dir_ / "folder"}) {
    SCOPED_TRACE(target);
    const Status got = replace_program_file(target, "new program");
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find("not a regular file"), std::string::npos) << got.error();
  }
  EXPECT_EQ(read_file(program_), "old program");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ProgramFileTest, ThePathIsTheAppImageWhenThereIsOne) {
  auto appimage = program_file_path(program_.string());
  ASSERT_TRUE(appimage.ok());
  EXPECT_EQ(*appimage, fs::canonical(program_));
  for (std::optional<std::string_view> other : {std::optional<std::string_view>(), std::optional<std::string_view>(""),
                                                std::optional<std::string_view>("relative/corvane"),
                                                std::optional<std::string_view>("/no/such/file")}) {
    auto exe = program_file_path(other);
    ASSERT_TRUE(exe.ok());
    EXPECT_EQ(*exe, fs::read_symlink("/proc/self/exe"));
  }
}

}  // namespace
}  // namespace corvane
