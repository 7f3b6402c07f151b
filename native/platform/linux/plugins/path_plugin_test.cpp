#include "platform/linux/plugins/path_plugin.h"

#include <gtest/gtest.h>

#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;

TEST(PathPlugin, ResolvesOnlyTheTemporaryFolder) {
  struct Case {
    const char* what;
    json args;
    const char* refusal;  // nullptr: answers the private folder
  };
  const Case cases[] = {
      {"the temporary folder", {{"directory", 12}}, nullptr},
      {"the home folder",
       {{"directory", 11}},
       "invalid args `directory` for command `plugin:path|resolve_directory`: only the temporary "
       "folder (12) is "
       "resolved, not 11"},
      {"the first folder number", {{"directory", 0}}, "only the temporary folder (12) is resolved, not 0"},
      {"a negative number", {{"directory", -12}}, "invalid args `directory`"},
      {"a fraction", {{"directory", 12.5}}, "invalid args `directory`"},
      {"the number as text", {{"directory", "12"}}, "invalid type: string \"12\""},
      {"null", {{"directory", nullptr}}, "invalid args `directory`"},
      {"no directory", json::object(), "missing field `directory`"},
  };
  UiRig rig("/run/user/1000/com.quorvi.corvane/tmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto answer = rig.call("main", "plugin:path|resolve_directory", c.args);
    ASSERT_TRUE(answer.has_value());
    if (c.refusal == nullptr) {
      ASSERT_TRUE(answer->ok()) << answer->error();
      EXPECT_EQ(json::parse(answer->value()), "/run/user/1000/com.quorvi.corvane/tmp");
      continue;
    }
    ASSERT_FALSE(answer->ok());
    EXPECT_NE(answer->error().find(c.refusal), std::string::npos) << answer->error();
  }
}

TEST(PathPlugin, NoPrivateFolderIsAnErrorNotAnEmptyPath) {
  UiRig rig;
  auto answer = rig.call("main", "plugin:path|resolve_directory", {{"directory", 12}});
  ASSERT_FALSE(answer.value().ok());
  EXPECT_EQ(answer->error(), "there is no private temporary folder");
}

TEST(PathPlugin, JoinsPartsWithoutTouchingFiles) {
  struct Case {
    const char* what;
    json args;
    const char* joined;   // the answer when allowed
    const char* refusal;  // nullptr: allowed
  };
  const Case cases[] = {
      {"a folder and a name", {{"paths", {"/run/t", "award.eml"}}}, "/run/t/award.eml", nullptr},
      {"a folder with its slash", {{"paths", {"/run/t/", "award.eml"}}}, "/run/t/award.eml", nullptr},
      {"relative parts", {{"paths", {"a", "b", "c.eml"}}}, "a/b/c.eml", nullptr},
      {"one part", {{"paths", json::array({"award.eml"})}}, "award.eml", nullptr},
      {"an absolute part starts afresh", {{"paths", {"/run/t", "/etc/passwd"}}}, "/etc/passwd", nullptr},
      {"dots are kept for the scopes to judge", {{"paths", {"/run/t", "../x.eml"}}}, "/run/t/../x.eml", nullptr},
      {"an empty last part", {{"paths", {"/run/t", ""}}}, "/run/t/", nullptr},
      {"a name with spaces and Cyrillic",
       {{"paths", {"/run/t", "Награда за седмица.eml"}}},
       "/run/t/Награда за седмица.eml",
       nullptr},
      {"no parts",
       {{"paths", json::array()}},
       nullptr,
       "invalid args `paths` for command `plugin:path|join`: at least one part is needed"},
      {"a number among the parts", {{"paths", {"/run/t", 5}}}, nullptr, "invalid type: integer `5`, expected a string"},
      {"one text instead of a list", {{"paths", "/run/t"}}, nullptr, "expected a sequence"},
      {"no paths", json::object(), nullptr, "missing field `paths`"},
      {"a NUL byte", {{"paths", {"/run/t", std::string("a\0b", 3)}}}, nullptr, "a part holds a NUL byte"},
  };
  UiRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto answer = rig.call("main", "plugin:path|join", c.args);
    ASSERT_TRUE(answer.has_value());
    if (c.refusal == nullptr) {
      ASSERT_TRUE(answer->ok()) << answer->error();
      EXPECT_EQ(json::parse(answer->value()), c.joined);
      continue;
    }
    ASSERT_FALSE(answer->ok());
    EXPECT_NE(answer->error().find(c.refusal), std::string::npos) << answer->error();
  }
}

}  // namespace
}  // namespace corvane
