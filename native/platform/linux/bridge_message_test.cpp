#include "platform/linux/bridge_message.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/json_nesting_test_support.h"
#include "common/json_parse.h"

namespace corvane {
namespace {

using nlohmann::json;

const BridgeRequest& request_of(const std::variant<BridgeRequest, BridgeRefusal>& v) {
  static const BridgeRequest none{};
  if (!std::holds_alternative<BridgeRequest>(v)) {
    ADD_FAILURE() << "refused: " << std::get<BridgeRefusal>(v).message;
    return none;
  }
  return std::get<BridgeRequest>(v);
}

TEST(BridgeMessage, ReadsIdCommandAndArguments) {
  auto got = request_of(parse_bridge_message(R"({"id":7,"cmd":"greet","args":{"name":"Ada"}})"));
  EXPECT_EQ(got.id, json(7));
  EXPECT_EQ(got.cmd, "greet");
  EXPECT_EQ(got.args, json({{"name", "Ada"}}));
  // Missing or null arguments are an empty object: commands without arguments.
  EXPECT_EQ(request_of(parse_bridge_message(R"({"id":1,"cmd":"recent_places"})")).args, json::object());
  EXPECT_EQ(request_of(parse_bridge_message(R"({"id":1.5,"cmd":"x","args":null})")).id, json(1.5));
}

TEST(BridgeMessage, RefusesMalformedMessagesWithTheIdWhenItCanBeRead) {
  struct Case {
    std::string text;
    bool has_id;
    const char* message;
  };
  const Case cases[] = {
      {"not json", false, "invalid bridge message: not a JSON object"},
      {"[1,2]", false, "invalid bridge message: not a JSON object"},
      {R"({"cmd":"greet"})", false, "invalid bridge message: `id` must be a number"},
      {R"({"id":"7","cmd":"greet"})", false, "invalid bridge message: `id` must be a number"},
      {R"({"id":7})", true, "invalid bridge message: `cmd` must be a string"},
      {R"({"id":7,"cmd":3})", true, "invalid bridge message: `cmd` must be a string"},
      {R"({"id":7,"cmd":"greet","args":[]})", true, "invalid bridge message: `args` must be an object"},
      {R"({"id":7,"cmd":"greet","args":"x"})", true, "invalid bridge message: `args` must be an object"},
      // Cut off mid-way: the id still comes first, so the caller hears back.
      {R"({"id":7,"cmd":"greet","args":{"name":)", true, "invalid bridge message: not a JSON object"},
      // Invalid UTF-8 inside a string.
      {"{\"id\":7,\"cmd\":\"gr\xff\"}", true, "invalid bridge message: not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = parse_bridge_message(c.text);
    ASSERT_TRUE(std::holds_alternative<BridgeRefusal>(got));
    const auto& refusal = std::get<BridgeRefusal>(got);
    EXPECT_EQ(refusal.message, c.message);
    EXPECT_EQ(refusal.id.has_value(), c.has_id);
    if (c.has_id) {
      EXPECT_EQ(*refusal.id, json(7));
    }
  }
}

// The message is the first level and its arguments the second.
TEST(BridgeMessage, RefusesNestingPastTheBoundWithTheIdWhenItCanBeRead) {
  using testing_support::nested_arrays;
  struct Case {
    const char* name;
    std::string text;
    bool refused;
    bool has_id;
  };
  const auto with_args = [](std::size_t depth) {
    return R"({"id":7,"cmd":"update_work_context","args":{"context":)" + nested_arrays(depth) + "}}";
  };
  const Case cases[] = {
      {"arguments at the bound", with_args(kMaxJsonDepth - 2), false, true},
      {"arguments past it", with_args(kMaxJsonDepth - 1), true, true},
      {"arguments 200000 deep", with_args(200000), true, true},
      {"a whole message past it", nested_arrays(kMaxJsonDepth + 1), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = parse_bridge_message(c.text);
    if (!c.refused) {
      EXPECT_EQ(request_of(got).args, json::parse(c.text)["args"]);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<BridgeRefusal>(got));
    const auto& refusal = std::get<BridgeRefusal>(got);
    EXPECT_EQ(refusal.message, "invalid bridge message: nested deeper than 128 levels");
    EXPECT_EQ(refusal.id.has_value(), c.has_id);
    if (c.has_id) {
      EXPECT_EQ(*refusal.id, json(7));
    }
  }
}

TEST(BridgeMessage, RefusesMoreThanEightMebibytesUnread) {
  const std::string head = R"({"id":42,"cmd":"greet","args":{"name":")";
  const std::string tail = R"("}})";
  std::string at_limit = head + std::string(kMaxBridgeMessageBytes - head.size() - tail.size(), 'x') + tail;
  ASSERT_EQ(at_limit.size(), kMaxBridgeMessageBytes);
  EXPECT_TRUE(std::holds_alternative<BridgeRequest>(parse_bridge_message(at_limit)));

  std::string over = head + std::string(kMaxBridgeMessageBytes, 'x') + tail;
  auto got = parse_bridge_message(over);
  ASSERT_TRUE(std::holds_alternative<BridgeRefusal>(got));
  const auto& refusal = std::get<BridgeRefusal>(got);
  EXPECT_EQ(refusal.id, json(42));
  EXPECT_EQ(refusal.message.rfind("message too large: ", 0), 0u) << refusal.message;
  EXPECT_NE(refusal.message.find("8388608"), std::string::npos);

  // An oversized message that does not start with the id gets no reply.
  std::string reordered = R"({"cmd":"greet","id":42,"args":{"name":")" + std::string(kMaxBridgeMessageBytes, 'x') + tail;
  EXPECT_FALSE(std::get<BridgeRefusal>(parse_bridge_message(reordered)).id.has_value());
}

TEST(BridgeMessage, TakesMessagesOnlyFromOurPagesInOurWindows) {
  EXPECT_TRUE(bridge_peer_allowed(true, "corvane://app/"));
  EXPECT_TRUE(bridge_peer_allowed(true, "corvane://app/?window=dashboard"));
  EXPECT_FALSE(bridge_peer_allowed(false, "corvane://app/"));
  EXPECT_FALSE(bridge_peer_allowed(true, std::nullopt));
  for (const char* page : {"https://evil.example/", "about:blank", "corvane://app.evil/", "data:text/html,x"}) {
    EXPECT_FALSE(bridge_peer_allowed(true, page)) << page;
  }
}

// The payload of the one deliver(...) call of a script.
json delivered(const std::string& script) {
  const std::string prefix = "window.__corvaneBridge.deliver(";
  EXPECT_EQ(script.rfind(prefix, 0), 0u) << script;
  EXPECT_EQ(script.substr(script.size() - 2), ");");
  return json::parse(script.substr(prefix.size(), script.size() - prefix.size() - 2));
}

TEST(BridgeMessage, RepliesCarryTheValueOrTheErrorText) {
  EXPECT_EQ(delivered(bridge_reply_script(json(3), std::string("\"Hello, Ada! Welcome to Corvane.\""))),
            json({{"kind", "reply"}, {"id", 3}, {"ok", true}, {"value", "Hello, Ada! Welcome to Corvane."}}));
  EXPECT_EQ(delivered(bridge_reply_script(json(3), std::string("null"))),
            json({{"kind", "reply"}, {"id", 3}, {"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(delivered(bridge_reply_script(json(4), make_error("command nope not found"))),
            json({{"kind", "reply"}, {"id", 4}, {"ok", false}, {"value", "command nope not found"}}));
  // A broken reply must not become a syntax error in the page.
  EXPECT_EQ(delivered(bridge_reply_script(json(5), std::string("{oops"))),
            json({{"kind", "reply"}, {"id", 5}, {"ok", false}, {"value", "the command's reply is not valid JSON"}}));
}

TEST(BridgeMessage, ScriptsArePlainAsciiEvenForOddTexts) {
  // A window title with a line separator, a closing script tag and bad UTF-8.
  const std::string title = "a\u2028b</script>\xff";
  const std::string script = bridge_reply_script(json(1), make_error(title));
  for (unsigned char c : script) EXPECT_LT(c, 0x80);
  EXPECT_EQ(delivered(script)["value"], "a\u2028b</script>\uFFFD");
}

TEST(BridgeMessage, EventsNameTheirTarget) {
  auto all = bridge_event_script("activity-classified", R"({"category":"productive"})", std::nullopt);
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(delivered(*all), json({{"kind", "event"},
                                   {"event", "activity-classified"},
                                   {"payload", {{"category", "productive"}}},
                                   {"target", nullptr}}));
  auto one = bridge_event_script("auth-sync", "null", std::string("dashboard"));
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(delivered(*one)["target"], "dashboard");
  EXPECT_FALSE(bridge_event_script("x", "{not json", std::nullopt).ok());
}

TEST(BridgeMessage, BootstrapKeepsAnExistingBridgeAndQuotesTheLabel) {
  EXPECT_EQ(bridge_bootstrap_script("main"),
            "window.__corvaneBridge = window.__corvaneBridge || { label: \"main\", queue: [], "
            "deliver(m) { this.queue.push(m); } };");
  EXPECT_NE(bridge_bootstrap_script("a\"b").find(R"(label: "a\"b")"), std::string::npos);
}

}  // namespace
}  // namespace corvane
