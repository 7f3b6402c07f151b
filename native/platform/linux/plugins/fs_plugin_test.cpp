#include "platform/linux/plugins/fs_plugin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/linux/plugins/private_temp_dir.h"
#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class FsPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("corvane-fs-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static unsigned mode(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
  }

  fs::path root_;
};

TEST_F(FsPluginTest, WritesBytesAndTextIntoThePrivateFolder) {
  auto temp = ensure_private_temp_dir(root_ / "run" / "com.quorvi.corvane" / "tmp");
  ASSERT_TRUE(temp.ok()) << temp.error();
  EXPECT_EQ(mode(*temp), 0700u);
  UiRig rig(*temp);

  const fs::path codes = *temp / "codes.txt";
  ASSERT_TRUE(rig.call("main", "plugin:fs|write_text_file", {{"path", codes.string()}, {"data", "A1B2\nC3D4\n"}})
                  .value()
                  .ok());
  EXPECT_EQ(contents(codes), "A1B2\nC3D4\n");
  EXPECT_EQ(mode(codes), 0600u);

  const fs::path pdf = *temp / "export.pdf";
  ASSERT_TRUE(rig.call("main", "plugin:fs|write_file", {{"path", pdf.string()}, {"data", {37, 80, 68, 70, 0, 255}}})
                  .value()
                  .ok());
  EXPECT_EQ(contents(pdf), std::string("%PDF\0\xff", 6));

  // Written again, a file is replaced whole.
  ASSERT_TRUE(rig.call("main", "plugin:fs|write_text_file", {{"path", codes.string()}, {"data", "x"}}).value().ok());
  EXPECT_EQ(contents(codes), "x");
}

TEST_F(FsPluginTest, NeverWritesThroughALinkInThePrivateFolder) {
  auto temp = ensure_private_temp_dir(root_ / "tmp");
  ASSERT_TRUE(temp.ok());
  const fs::path target = root_ / "victim";
  { std::ofstream(target) << "keep"; }
  fs::create_symlink(target, *temp / "planted");
  UiRig rig(*temp);
  auto answer = rig.call("main", "plugin:fs|write_text_file", {{"path", (*temp / "planted").string()}, {"data", "x"}});
  ASSERT_FALSE(answer.value().ok());
  EXPECT_NE(answer->error().find("cannot write"), std::string::npos);
  EXPECT_EQ(contents(target), "keep");
}

TEST_F(FsPluginTest, BadDataIsRefusedBeforeAnythingIsWritten) {
  auto temp = ensure_private_temp_dir(root_ / "tmp");
  ASSERT_TRUE(temp.ok());
  UiRig rig(*temp);
  const std::string path = (*temp / "f").string();
  struct Case {
    json data;
    const char* error;
  };
  const Case cases[] = {
      {json::array({1, 256}), "expected a byte (0 to 255)"},
      {json::array({-1}), "expected a byte (0 to 255)"},
      {json::array({1.5}), "expected a byte (0 to 255)"},
      {"text", "expected a sequence of bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.dump());
    auto answer = rig.call("main", "plugin:fs|write_file", {{"path", path}, {"data", c.data}});
    ASSERT_FALSE(answer.value().ok());
    EXPECT_NE(answer->error().find("`data` for command `plugin:fs|write_file`"), std::string::npos) << answer->error();
    EXPECT_NE(answer->error().find(c.error), std::string::npos) << answer->error();
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(FsPluginTest, WithoutAPrivateFolderOnlyPickedFilesAreWritable) {
  UiRig rig(std::nullopt);
  const fs::path picked = root_ / "report.csv";
  rig.dialogs.save_answer = picked.string();
  EXPECT_FALSE(rig.call("main", "plugin:fs|write_text_file", {{"path", picked.string()}, {"data", "a"}}).value().ok());
  ASSERT_EQ(rig.call("main", "plugin:dialog|save", json::object()).value().value(), json(picked.string()).dump());
  EXPECT_TRUE(rig.call("main", "plugin:fs|write_text_file", {{"path", picked.string()}, {"data", "a;b\n"}}).value().ok());
  EXPECT_EQ(contents(picked), "a;b\n");
  EXPECT_EQ(mode(picked), 0666u & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }());
}

TEST(PrivateTempDir, WhereItLives) {
  struct Case {
    const char* runtime;
    const char* cache;
    const char* home;
    const char* dir;  // nullptr: none
  };
  const Case cases[] = {
      {"/run/user/1000", "/home/ada/.cache", "/home/ada", "/run/user/1000/id/tmp"},
      {nullptr, "/home/ada/.cache", "/home/ada", "/home/ada/.cache/id/tmp"},
      {"", nullptr, "/home/ada", "/home/ada/.cache/id/tmp"},
      {"relative", "also/relative", "/home/ada", "/home/ada/.cache/id/tmp"},
      {nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir ? c.dir : "none");
    auto got = private_temp_dir_for(c.runtime, c.cache, c.home, "id");
    ASSERT_EQ(got.ok(), c.dir != nullptr);
    if (c.dir) {
      EXPECT_EQ(got->string(), c.dir);
    }
  }
}

TEST_F(FsPluginTest, APrivateFolderIsMadePrivateOrRefused) {
  const fs::path loose = root_ / "loose";
  fs::create_directories(loose);
  ::chmod(loose.c_str(), 0777);
  ASSERT_TRUE(ensure_private_temp_dir(loose).ok());
  EXPECT_EQ(mode(loose), 0700u);

  fs::create_directories(root_ / "elsewhere");
  fs::create_symlink(root_ / "elsewhere", root_ / "link");
  auto linked = ensure_private_temp_dir(root_ / "link");
  ASSERT_FALSE(linked.ok());
  EXPECT_NE(linked.error().find("is not a folder of its own"), std::string::npos);

  { std::ofstream(root_ / "file") << "x"; }
  EXPECT_FALSE(ensure_private_temp_dir(root_ / "file").ok());
  EXPECT_FALSE(ensure_private_temp_dir("relative/tmp").ok());
}

}  // namespace
}  // namespace corvane
