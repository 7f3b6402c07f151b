#include "platform/linux/plugins/opener_plugin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/log.h"
#include "platform/linux/plugins/openable_file.h"
#include "platform/linux/plugins/private_temp_dir.h"
#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class OpenPath : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("corvane-open-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "home");
    auto temp = ensure_private_temp_dir(root_ / "run" / "tmp");
    ASSERT_TRUE(temp.ok()) << temp.error();
    temp_ = *temp;
    previous_sink_ = set_log_sink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    set_log_sink(previous_sink_);
    fs::remove_all(root_);
  }

  static void file(const fs::path& p, mode_t mode = 0600) {
    std::ofstream(p) << "To: \n";
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
  }
  std::string temp(const std::string& rest) const { return temp_.string() + rest; }

  fs::path root_;
  fs::path temp_;
  std::vector<std::string> log_;
  LogSink previous_sink_;
};

// What the page may and may not have opened, as it asks through the router
// with the program's own configuration.
TEST_F(OpenPath, OnlyPrivateDraftsReachTheLauncher) {
  file(temp_ / "draft.eml");
  fs::create_directories(temp_ / "sub");
  file(temp_ / "sub" / "draft.eml");
  file(temp_ / "Award #1 100% é.EML");
  file(root_ / "home" / "draft.eml");
  fs::create_symlink(temp_ / "draft.eml", temp_ / "alias.eml");
  fs::create_symlink(root_ / "home" / "draft.eml", temp_ / "planted.eml");
  fs::create_symlink(root_ / "home", temp_ / "linked");
  fs::create_directories(temp_ / "folder.eml");
  ASSERT_EQ(::mkfifo((temp_ / "pipe.eml").c_str(), 0600), 0);
  file(temp_ / "run.eml", 0700);
  file(temp_ / "group.eml", 0610);
  file(temp_ / "notes.txt");
  file(temp_ / "setup.desktop");
  file(temp_ / ".eml");

  struct Case {
    const char* what;
    json args;
    std::string launched;  // the address handed over when allowed
    const char* refusal;   // nullptr: allowed
    bool logged;           // a refusal of the path itself is logged
  };
  const std::string prefix = "file://" + temp_.string();
  const Case cases[] = {
      {"a draft in the private folder", {{"path", temp("/draft.eml")}}, prefix + "/draft.eml", nullptr, false},
      {"a draft in a sub-folder", {{"path", temp("/sub/draft.eml")}}, prefix + "/sub/draft.eml", nullptr, false},
      {"a detour that stays inside", {{"path", temp("/sub/../draft.eml")}}, prefix + "/draft.eml", nullptr, false},
      {"a name that needs escaping",
       {{"path", temp("/Award #1 100% é.EML")}},
       prefix + "/Award%20%231%20100%25%20%C3%A9.EML",
       nullptr,
       false},
      {"explicitly no other program",
       {{"path", temp("/draft.eml")}, {"with", nullptr}},
       prefix + "/draft.eml",
       nullptr,
       false},
      // Outside the scope.
      {"a file outside the private folder",
       {{"path", (root_ / "home" / "draft.eml").string()}},
       "",
       "outside the allowed scope",
       true},
      {"climbing out with ..", {{"path", temp("/../../home/draft.eml")}}, "", "outside the allowed scope", true},
      {"the shared temporary folder", {{"path", "/tmp/draft.eml"}}, "", "outside the allowed scope", true},
      {"a look-alike of the private folder", {{"path", temp("x/draft.eml")}}, "", "outside the allowed scope", true},
      {"the private folder itself", {{"path", temp("")}}, "", "outside the allowed scope", true},
      {"a relative path", {{"path", "draft.eml"}}, "", "is not absolute", true},
      {"an empty path", {{"path", ""}}, "", "the path is empty", true},
      {"a NUL byte", {{"path", temp("/draft.eml") + std::string(1, '\0') + ".txt"}}, "", "NUL byte", true},
      // Links, other kinds of file, execute bits, types.
      {"a link to a draft inside", {{"path", temp("/alias.eml")}}, "", "is a symbolic link", true},
      {"a link to a file outside", {{"path", temp("/planted.eml")}}, "", "is a symbolic link", true},
      {"through a linked folder", {{"path", temp("/linked/draft.eml")}}, "", "goes through the symbolic link", true},
      {"a folder", {{"path", temp("/folder.eml")}}, "", "is not a regular file", true},
      {"a named pipe", {{"path", temp("/pipe.eml")}}, "", "is not a regular file", true},
      {"executable by its owner", {{"path", temp("/run.eml")}}, "", "is executable", true},
      {"executable by its group", {{"path", temp("/group.eml")}}, "", "is executable", true},
      {"a missing file", {{"path", temp("/missing.eml")}}, "", "does not exist", true},
      {"below a file", {{"path", temp("/draft.eml/x.eml")}}, "", "does not exist", true},
      {"a text file", {{"path", temp("/notes.txt")}}, "", "not of a type that may be opened", true},
      {"a launcher entry", {{"path", temp("/setup.desktop")}}, "", "not of a type that may be opened", true},
      {"only an extension", {{"path", temp("/.eml")}}, "", "not of a type that may be opened", true},
      // Bad arguments.
      {"no path", json::object(), "", "invalid args `path` for command `plugin:opener|open_path`: missing field",
       false},
      {"a number for the path", {{"path", 5}}, "", "invalid type: integer `5`, expected a string", false},
      {"a list of paths", {{"path", json::array({temp("/draft.eml")})}}, "", "invalid type: sequence", false},
      {"another program",
       {{"path", temp("/draft.eml")}, {"with", "sh"}},
       "",
       "invalid args `with` for command `plugin:opener|open_path`: files open only in their "
       "default program",
       false},
  };
  UiRig rig(temp_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.launched.clear();
    log_.clear();
    auto answer = rig.call("main", "plugin:opener|open_path", c.args);
    ASSERT_TRUE(answer.has_value());
    if (c.refusal == nullptr) {
      ASSERT_TRUE(answer->ok()) << answer->error();
      EXPECT_EQ(answer->value(), "null");
      EXPECT_EQ(rig.launched, std::vector<std::string>{c.launched});
      EXPECT_TRUE(log_.empty());
      continue;
    }
    ASSERT_FALSE(answer->ok());
    EXPECT_NE(answer->error().find(c.refusal), std::string::npos) << answer->error();
    EXPECT_TRUE(rig.launched.empty());
    if (!c.logged) {
      EXPECT_TRUE(log_.empty());
      continue;
    }
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "[shell] open_path refused: " + answer->error());
  }
}

TEST_F(OpenPath, WithoutAPrivateFolderNothingOpens) {
  file(temp_ / "draft.eml");
  UiRig rig;
  auto answer = rig.call("main", "plugin:opener|open_path", {{"path", temp("/draft.eml")}});
  ASSERT_FALSE(answer.value().ok());
  EXPECT_NE(answer->error().find("outside the allowed scope"), std::string::npos) << answer->error();
  EXPECT_TRUE(rig.launched.empty());
}

TEST_F(OpenPath, ALauncherFailureIsTheAnswer) {
  file(temp_ / "draft.eml");
  UiRig rig(temp_);
  rig.launch_outcome = make_error("no program could open the address: no handler for message/rfc822");
  auto answer = rig.call("main", "plugin:opener|open_path", {{"path", temp("/draft.eml")}});
  ASSERT_FALSE(answer.value().ok());
  EXPECT_EQ(answer->error(), "no program could open the address: no handler for message/rfc822");
  EXPECT_EQ(rig.launched.size(), 1u);
}

// The four calls of sharing an award, in the order the front end makes them:
// the folder, the draft's path, the draft, and opening it.
TEST_F(OpenPath, TheSharedDraftRoad) {
  UiRig rig(temp_);
  auto folder = rig.call("main", "plugin:path|resolve_directory", {{"directory", 12}});
  ASSERT_TRUE(folder.value().ok()) << folder->error();
  auto path = rig.call("main", "plugin:path|join",
                       {{"paths", json::array({json::parse(folder->value()), "award-first-week.eml"})}});
  ASSERT_TRUE(path.value().ok()) << path->error();
  const std::string draft = json::parse(path->value());
  EXPECT_EQ(draft, temp("/award-first-week.eml"));
  auto written = rig.call("main", "plugin:fs|write_text_file", {{"path", draft}, {"data", "Subject: x\r\n\r\n"}});
  ASSERT_TRUE(written.value().ok()) << written->error();
  auto opened = rig.call("main", "plugin:opener|open_path", {{"path", draft}});
  ASSERT_TRUE(opened.value().ok()) << opened->error();
  EXPECT_EQ(rig.launched, std::vector<std::string>{"file://" + draft});
}

TEST(FileUri, EscapesAllButUnreservedBytesAndSlashes) {
  struct Case {
    const char* path;
    const char* uri;
  };
  const Case cases[] = {
      {"/run/user/1000/tmp/award.eml", "file:///run/user/1000/tmp/award.eml"},
      {"/t/a b.eml", "file:///t/a%20b.eml"},
      {"/t/a#b?c%d.eml", "file:///t/a%23b%3Fc%25d.eml"},
      {"/t/Награда.eml", "file:///t/%D0%9D%D0%B0%D0%B3%D1%80%D0%B0%D0%B4%D0%B0.eml"},
      {"/t/a~b_c-d.eml", "file:///t/a~b_c-d.eml"},
      {"/t/a;b&c=d+e.eml", "file:///t/a%3Bb%26c%3Dd%2Be.eml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(file_uri(c.path), c.uri);
  }
}

}  // namespace
}  // namespace corvane
