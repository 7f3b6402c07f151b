#include "platform/linux/credentials/credential_commands.h"

#include <gtest/gtest.h>

#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

using nlohmann::json;
using testing_support::Waiter;

class CredentialCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto started = CredentialCommands::start(std::make_unique<CredentialStore>(nullptr));
    ASSERT_TRUE(started.ok());
    commands_ = std::move(started).value();
    handler_ = with_credential_commands(*commands_, [this](CommandCall call) {
      passed_on_.push_back(call.name);
      return false;
    });
  }

  // Sends one command through the handler; none when it was passed on.
  std::optional<Result<std::string>> call(const std::string& name, json args) {
    Waiter<Result<std::string>> answer;
    if (!handler_(CommandCall{name, std::move(args), "main", answer.callback()})) return std::nullopt;
    auto got = answer.wait();
    if (!got) return Result<std::string>(make_error("no answer"));
    return got;
  }

  std::unique_ptr<CredentialCommands> commands_;
  std::function<bool(CommandCall)> handler_;
  std::vector<std::string> passed_on_;
};

TEST_F(CredentialCommandsTest, AnswersTheThreeCommandsInTheirShapes) {
  EXPECT_EQ(call("credential_store_get", {{"key", "corvane_access_token"}})->value(), "null");
  EXPECT_EQ(call("credential_store_set", {{"key", "corvane_access_token"}, {"value", "tok\"en"}})->value(), "null");
  EXPECT_EQ(call("credential_store_get", {{"key", "corvane_access_token"}})->value(), "\"tok\\\"en\"");
  EXPECT_EQ(call("credential_store_delete", {{"key", "corvane_access_token"}})->value(), "null");
  EXPECT_EQ(call("credential_store_get", {{"key", "corvane_access_token"}})->value(), "null");
  EXPECT_TRUE(passed_on_.empty());
}

TEST_F(CredentialCommandsTest, RefusesBadArgumentsAndOtherKeys) {
  struct Case {
    const char* name;
    json args;
    const char* error;
  };
  const Case cases[] = {
      {"credential_store_get", json::object(), "invalid args `key` for command `credential_store_get`: missing field `key`"},
      {"credential_store_get", {{"key", 7}}, "invalid args `key` for command `credential_store_get`"},
      {"credential_store_set", {{"key", "corvane_access_token"}}, "invalid args `value` for command `credential_store_set`"},
      {"credential_store_set", {{"key", "corvane_access_token"}, {"value", nullptr}}, "invalid args `value`"},
      {"credential_store_set", {{"key", "corvane_tenant_id"}, {"value", "x"}}, "keeps no key \"corvane_tenant_id\""},
      {"credential_store_delete", {{"key", "../../etc/passwd"}}, "keeps no key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.dump());
    auto got = call(c.name, c.args);
    ASSERT_TRUE(got.has_value());
    ASSERT_FALSE(got->ok());
    EXPECT_NE(got->error().find(c.error), std::string::npos) << got->error();
  }
}

TEST_F(CredentialCommandsTest, PassesEveryOtherCommandOn) {
  EXPECT_FALSE(call("start_activity_monitor", json::object()).has_value());
  EXPECT_FALSE(call("credential_store_list", json::object()).has_value());
  EXPECT_EQ(passed_on_, (std::vector<std::string>{"start_activity_monitor", "credential_store_list"}));
}

}  // namespace
}  // namespace corvane
