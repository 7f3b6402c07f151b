#include "platform/linux/plugins/dialog_plugin.h"

#include <gtest/gtest.h>

#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;

TEST(DialogPlugin, SaveTakesTheDefaultPathAndFilters) {
  UiRig rig;
  rig.dialogs.save_answer = "/home/ada/Documents/hours.csv";
  auto answer = rig.call("dashboard", "plugin:dialog|save",
                         {{"defaultPath", "hours.csv"},
                          {"filters", {{{"name", "CSV"}, {"extensions", {"csv"}}}, {{"name", "All"}, {"extensions", {"*"}}}}}});
  // The dashboard is not open in this rig, but dialogs need no window of their own.
  ASSERT_TRUE(answer.value().ok()) << answer->error();
  EXPECT_EQ(answer->value(), "\"/home/ada/Documents/hours.csv\"");
  ASSERT_EQ(rig.dialogs.saves.size(), 1u);
  const SaveDialogRequest& r = rig.dialogs.saves[0];
  EXPECT_EQ(r.window_label, "dashboard");
  EXPECT_EQ(r.default_path, "hours.csv");
  EXPECT_EQ(r.filters, (std::vector<FileFilter>{{"CSV", {"csv"}}, {"All", {"*"}}}));

  // The picked file is writable from now on; a cancelled dialog allows nothing.
  EXPECT_TRUE(rig.ui.files().check("/home/ada/Documents/hours.csv").ok());
  rig.dialogs.save_answer.reset();
  EXPECT_EQ(rig.call("main", "plugin:dialog|save", {{"defaultPath", "/home/ada/other.csv"}}).value().value(), "null");
  EXPECT_FALSE(rig.ui.files().check("/home/ada/other.csv").ok());
}

TEST(DialogPlugin, ConfirmAndMessage) {
  UiRig rig;
  rig.dialogs.confirm_answer = false;
  EXPECT_EQ(rig.call("main", "plugin:dialog|confirm",
                     {{"message", "Delete the entry?"}, {"title", "Corvane"}, {"kind", "warning"},
                      {"okLabel", "Delete"}, {"cancelLabel", "Keep"}})
                .value()
                .value(),
            "false");
  ASSERT_EQ(rig.dialogs.confirms.size(), 1u);
  const MessageDialogRequest& c = rig.dialogs.confirms[0];
  EXPECT_EQ(c.message, "Delete the entry?");
  EXPECT_EQ(c.title, "Corvane");
  EXPECT_EQ(c.kind, MessageKind::kWarning);
  EXPECT_EQ(c.ok_label, "Delete");
  EXPECT_EQ(c.cancel_label, "Keep");

  EXPECT_EQ(rig.call("main", "plugin:dialog|message", {{"message", "Saved"}}).value().value(), "null");
  ASSERT_EQ(rig.dialogs.messages.size(), 1u);
  EXPECT_EQ(rig.dialogs.messages[0].kind, MessageKind::kInfo);
}

TEST(DialogPlugin, ArgumentErrors) {
  struct Case {
    const char* cmd;
    json args;
    const char* error;
  };
  const Case cases[] = {
      {"plugin:dialog|message", json::object(), "`message` for command `plugin:dialog|message`: missing field"},
      {"plugin:dialog|confirm", {{"message", "x"}, {"kind", "question"}}, "expected \"info\", \"warning\" or \"error\""},
      {"plugin:dialog|save", {{"filters", {{{"name", "CSV"}}}}}, "filter: missing field `extensions`"},
      {"plugin:dialog|save", {{"filters", {{{"name", "CSV"}, {"extensions", {"../x"}}}}}}, "is not a file extension"},
      {"plugin:dialog|save", {{"filters", {{{"name", "CSV"}, {"extensions", {""}}}}}}, "is not a file extension"},
      {"plugin:dialog|save", {{"filters", "csv"}}, "`filters` for command `plugin:dialog|save`"},
      {"plugin:dialog|save", {{"defaultPath", std::string("a\0b", 3)}}, "holds a NUL byte"},
  };
  UiRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.dump());
    auto answer = rig.call("main", c.cmd, c.args);
    ASSERT_FALSE(answer.value().ok());
    EXPECT_NE(answer->error().find(c.error), std::string::npos) << answer->error();
  }
  EXPECT_TRUE(rig.dialogs.saves.empty());
  EXPECT_TRUE(rig.dialogs.confirms.empty());
  EXPECT_TRUE(rig.dialogs.messages.empty());
}

TEST(ProcessPlugin, RestartReplacesTheProcessOrSaysWhyNot) {
  UiRig rig;
  auto failed = rig.call("main", "plugin:process|restart");
  ASSERT_FALSE(failed.value().ok());
  EXPECT_EQ(failed->error(), "restart failed: Permission denied");
  rig.restart_outcome = Status{};
  EXPECT_FALSE(rig.call("main", "plugin:process|restart").has_value());  // nobody is left to answer
  EXPECT_EQ(rig.restarts, 2);
  EXPECT_EQ(rig.call("main", "plugin:app|version").value().value(), "\"1.26.0\"");
}

}  // namespace
}  // namespace corvane
