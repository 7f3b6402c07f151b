#include "platform/linux/plugins/scope.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class ScopeRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("corvane-scope-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "tmp" / "sub");
    fs::create_directories(root_ / "home");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string temp(const std::string& rest) const { return (root_ / "tmp").string() + rest; }

  fs::path root_;
};

// Every refusal of the capability set and the scopes, as the front end meets
// it: a whole call through the router with the program's own configuration.
TEST_F(ScopeRefusals, CommandsLabelsPathsAndAddresses) {
  struct Case {
    const char* what;
    std::string window;
    std::string cmd;
    json args;
    const char* refusal;  // nullptr: allowed
  };
  const std::string picked = (root_ / "home" / "report.csv").string();
  const Case cases[] = {
      // Grants and window labels.
      {"granted, built", "main", "plugin:window|set_size", {{"width", 400}, {"height", 40}}, nullptr},
      {"the dashboard is granted too", "dashboard", "plugin:window|scale_factor", json::object(), nullptr},
      {"a third window label", "settings", "plugin:window|scale_factor", json::object(), "is not allowed in window"},
      {"a label that differs in case", "Main", "plugin:app|version", json::object(), "is not allowed in window"},
      {"a plugin nobody grants", "main", "plugin:shell|execute", {{"program", "sh"}}, "is not allowed in window"},
      {"granted but not built", "main", "plugin:fs|remove", {{"path", "/tmp/x"}}, "not found"},
      {"a path command granted but not built", "main", "plugin:path|normalize", {{"path", "/tmp/x"}}, "not found"},
      {"targeting a window of no capability", "main", "plugin:window|set_focus", {{"label", "evil"}},
       "window `evil` is not one of ours"},
      {"targeting a window that is not open", "main", "plugin:window|set_focus", {{"label", "dashboard"}},
       "no window labelled `dashboard` is open"},
      {"creating a window of no capability", "main", "plugin:webview|create_webview_window",
       {{"label", "popup"}, {"url", "/"}, {"width", 100}, {"height", 100}}, "window `popup` is not one of ours"},
      {"creating a window that shows another site", "main", "plugin:webview|create_webview_window",
       {{"label", "dashboard"}, {"url", "https://evil.example/"}, {"width", 100}, {"height", 100}},
       "must be a page of the front end"},
      {"a protocol-relative page", "main", "plugin:webview|create_webview_window",
       {{"label", "dashboard"}, {"url", "//evil.example/"}, {"width", 100}, {"height", 100}},
       "must be a page of the front end"},
      // File scope: the private temporary folder, one level deep, and the picked file.
      {"a file directly in $TEMP", "main", "plugin:fs|write_text_file", {{"path", temp("/a.txt")}, {"data", "x"}},
       nullptr},
      {"a file in a sub-folder of $TEMP", "main", "plugin:fs|write_text_file",
       {{"path", temp("/sub/a.txt")}, {"data", "x"}}, "outside the allowed scope"},
      {"climbing out of $TEMP", "main", "plugin:fs|write_text_file",
       {{"path", temp("/../home/a.txt")}, {"data", "x"}}, "outside the allowed scope"},
      {"a look-alike of $TEMP", "main", "plugin:fs|write_text_file", {{"path", temp("x/a.txt")}, {"data", "x"}},
       "outside the allowed scope"},
      {"the shared temporary folder", "main", "plugin:fs|write_text_file", {{"path", "/tmp/a.txt"}, {"data", "x"}},
       "outside the allowed scope"},
      {"a relative path", "main", "plugin:fs|write_file", {{"path", "a.txt"}, {"data", json::array({1})}},
       "is not absolute"},
      {"the file picked in the save dialog", "main", "plugin:fs|write_text_file", {{"path", picked}, {"data", "x"}},
       nullptr},
      {"its neighbour", "main", "plugin:fs|write_text_file",
       {{"path", (root_ / "home" / "other.csv").string()}, {"data", "x"}}, "outside the allowed scope"},
      // Paths for the opener: drafts written into $TEMP.
      {"the temporary folder is $TEMP", "main", "plugin:path|resolve_directory", {{"directory", 12}}, nullptr},
      {"writing a draft into $TEMP", "main", "plugin:fs|write_text_file", {{"path", temp("/draft.eml")}, {"data", "x"}},
       nullptr},
      {"opening the draft", "main", "plugin:opener|open_path", {{"path", temp("/draft.eml")}}, nullptr},
      {"opening the file picked in the save dialog", "main", "plugin:opener|open_path", {{"path", picked}},
       "outside the allowed scope"},
      {"opening by climbing out of $TEMP", "main", "plugin:opener|open_path", {{"path", temp("/../home/report.csv")}},
       "outside the allowed scope"},
      {"opening from the shared temporary folder", "main", "plugin:opener|open_path", {{"path", "/tmp/draft.eml"}},
       "outside the allowed scope"},
      // Addresses for the opener.
      {"https", "main", "plugin:opener|open_url", {{"url", "https://corvane.example/help"}}, nullptr},
      {"http", "main", "plugin:opener|open_url", {{"url", "http://intranet.local/"}}, nullptr},
      {"mailto", "main", "plugin:opener|open_url", {{"url", "mailto:ada@example.com"}}, nullptr},
      {"tel", "main", "plugin:opener|open_url", {{"url", "tel:+359888123456"}}, nullptr},
      {"a scheme in capitals", "main", "plugin:opener|open_url", {{"url", "HTTPS://corvane.example/"}}, nullptr},
      {"javascript", "main", "plugin:opener|open_url", {{"url", "javascript:alert(1)"}}, "outside the allowed scope"},
      {"file", "main", "plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, "outside the allowed scope"},
      {"our own scheme", "main", "plugin:opener|open_url", {{"url", "corvane://app/"}}, "outside the allowed scope"},
      {"a scheme that only starts alike", "main", "plugin:opener|open_url", {{"url", "https-evil:x"}},
       "outside the allowed scope"},
      {"a control character", "main", "plugin:opener|open_url", {{"url", "mailto:a@b.c\r\nBcc: x@y.z"}},
       "control characters"},
  };

  UiRig rig(root_ / "tmp");
  rig.windows.windows["dashboard"];
  // The dashboard is open for the first cases only.
  rig.dialogs.save_answer = picked;
  ASSERT_TRUE(rig.call("main", "plugin:dialog|save", {{"defaultPath", "report.csv"}}).value().ok());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.cmd == "plugin:window|set_focus") rig.windows.windows.erase("dashboard");
    auto answer = rig.call(c.window, c.cmd, c.args);
    ASSERT_TRUE(answer.has_value());
    if (c.refusal == nullptr) {
      EXPECT_TRUE(answer->ok()) << answer->error();
      continue;
    }
    ASSERT_FALSE(answer->ok());
    EXPECT_NE(answer->error().find(c.refusal), std::string::npos) << answer->error();
  }
  // Nothing refused reached the launcher.
  EXPECT_EQ(rig.launched.size(), 6u);
}

TEST(PathScope, PatternsMatchWholeSegments) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"/t/*", "/t/a", true},       {"/t/*", "/t/a/b", false}, {"/t/**", "/t/a/b", true},
      {"/t/**", "/t/a", true},      {"/t", "/t", true},        {"/t", "/t/a", false},
      {"/t/*.csv", "/t/a.csv", true}, {"/t/*.csv", "/t/a.txt", false}, {"/t/*", "/u/a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.path);
    EXPECT_EQ(path_matches(c.pattern, c.path), c.matches);
  }
}

TEST(PathScope, TempFolderIsComparedLiterally) {
  // A folder name with a star must not act as a wildcard.
  FileScope scope({"$TEMP/*"});
  scope.set_temp_dir("/home/a*b/tmp");
  EXPECT_TRUE(scope.check("/home/a*b/tmp/x").ok());
  EXPECT_FALSE(scope.check("/home/aXb/tmp/x").ok());
  FileScope unset({"$TEMP", "$TEMP/*"});
  EXPECT_FALSE(unset.check("/x").ok());
}

}  // namespace
}  // namespace corvane
