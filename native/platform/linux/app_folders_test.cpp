#include "platform/linux/app_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <set>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

TEST(AppFolders, DataFolderIsNamedByTheIdentifier) {
  EXPECT_EQ(app_data_dir_for("/home/ada/.local/share", "com.quorvi.corvane"),
            fs::path("/home/ada/.local/share/com.quorvi.corvane"));
}

TEST(AppFolders, UserDataFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdg_data_home;
    const char* home;
    std::optional<fs::path> expected;
  };
  const Case kCases[] = {
      {"/data/ada", "/home/ada", fs::path("/data/ada")},
      {nullptr, "/home/ada", fs::path("/home/ada/.local/share")},
      {"", "/home/ada", fs::path("/home/ada/.local/share")},
      // A relative folder is no folder by the rules: it would follow the
      // current folder.
      {"data", "/home/ada", fs::path("/home/ada/.local/share")},
      {"./data", nullptr, std::nullopt},
      {nullptr, "home/ada", std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.xdg_data_home ? c.xdg_data_home : "(unset)") + " / " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(user_data_dir_for(c.xdg_data_home, c.home), c.expected);
  }
}

TEST(AppFolders, ResourcesAreNextToTheProgramUnlessInstalled) {
  const std::set<fs::path> dirs = {"/usr/share/corvane", "/opt/x/share/corvane"};
  auto is_dir = [&](const fs::path& p) { return dirs.count(p) != 0; };
  EXPECT_EQ(resource_dir_for("/usr/bin/corvane", is_dir), fs::path("/usr/share/corvane"));
  EXPECT_EQ(resource_dir_for("/opt/x/bin/corvane", is_dir), fs::path("/opt/x/share/corvane"));
  EXPECT_EQ(resource_dir_for("/work/build/bin/corvane", is_dir), fs::path("/work/build/bin"));
  EXPECT_EQ(resource_dir_for("/opt/y/bin/corvane", is_dir), fs::path("/opt/y/bin"));
}

TEST(AppFolders, TheWebProcessModulesAreInstalledOrBesideTheProgram) {
  const std::set<fs::path> dirs = {"/usr/lib/corvane/web-extensions", "/usr/bin/web-extensions",
                                   "/work/build/bin/web-extensions"};
  auto is_dir = [&](const fs::path& p) { return dirs.count(p) != 0; };
  EXPECT_EQ(web_extension_dir_for("/usr/bin/corvane", is_dir), fs::path("/usr/lib/corvane/web-extensions"));
  EXPECT_EQ(web_extension_dir_for("/work/build/bin/corvane", is_dir), fs::path("/work/build/bin/web-extensions"));
  EXPECT_EQ(web_extension_dir_for("/opt/z/bin/corvane", is_dir), std::nullopt);
}

TEST(AppFolders, TheDataFolderIsCreatedPrivate) {
  const fs::path root = fs::path(::testing::TempDir()) / "app_folders_test";
  fs::remove_all(root);
  const fs::path dir = root / "share" / "com.quorvi.corvane";
  auto made = ensure_private_dir(dir);
  ASSERT_TRUE(made.ok()) << made.error();
  EXPECT_TRUE(fs::is_directory(dir));
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(ensure_private_dir(dir).ok());  // existing: fine

  const fs::path blocked = root / "file";
  { FILE* f = fopen(blocked.c_str(), "w"); fclose(f); }
  EXPECT_FALSE(ensure_private_dir(blocked / "sub").ok());
  fs::remove_all(root);
}

}  // namespace
}  // namespace corvane
