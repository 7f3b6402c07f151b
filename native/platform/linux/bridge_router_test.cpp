#include "platform/linux/bridge_router.h"

#include "common/json_nesting_test_support.h"
#include "common/json_parse.h"
#include "common/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using nlohmann::json;

struct Reply {
  std::string label;
  json id;
  bool ok;
  std::string value;  // the reply's JSON text, or the error text
};

struct Emitted {
  std::string event;
  std::string payload;
  std::optional<std::string> target;
  std::size_t replies_before = 0;  // how many answers had gone out by then
};

class RecordingOutlet : public BridgeOutlet {
 public:
  void reply(const std::string& label, const json& id, Result<std::string> r) override {
    replies.push_back({label, id, r.ok(), r.ok() ? r.value() : r.error()});
  }
  void emit(const std::string& event, const std::string& payload, const std::optional<std::string>& target) override {
    events.push_back({event, payload, target, replies.size()});
  }
  std::vector<Reply> replies;
  std::vector<Emitted> events;
};

// Two granted windows, a registry with one plugin command, and a stand-in
// for the dispatcher that knows `greet` and answers it at once.
class BridgeRouterTest : public ::testing::Test {
 protected:
  BridgeRouterTest() {
    Capability cap;
    cap.identifier = "front-end-windows";
    cap.window_patterns = {"main", "dashboard"};
    cap.grants["event"] = {"emit", "emit_to", "listen", "unlisten"};
    cap.grants["opener"] = {"open_url"};
    cap.grants["window"] = {"set_size"};
    capabilities = CapabilitySet({cap});
    PluginSlot opener{"opener", {}, {}};
    opener.commands["open_url"] = [this](CommandCall call) {
      plugin_calls.push_back(call.name + " from " + call.window_label);
      call.respond(std::string("null"));
    };
    EXPECT_TRUE(plugins.add(std::move(opener)).ok());
    EXPECT_TRUE(plugins.add(PluginSlot{"window", {}, {}}).ok());
    previous_sink = set_log_sink([this](std::string_view line) { logged.emplace_back(line); });
  }
  ~BridgeRouterTest() override { set_log_sink(std::move(previous_sink)); }

  void send(const std::string& label, const std::string& text, const char* page = "corvane://app/") {
    router.on_message(label, true, std::string_view(page), text);
  }

  const Reply& only_reply() {
    EXPECT_EQ(outlet.replies.size(), 1u);
    static const Reply none{};
    return outlet.replies.empty() ? none : outlet.replies.back();
  }

  CapabilitySet capabilities;
  PluginRegistry plugins;
  RecordingOutlet outlet;
  std::vector<CommandCall> dispatched;
  std::vector<std::string> plugin_calls;
  std::vector<std::string> logged;
  LogSink previous_sink;
  BridgeRouter router{capabilities, plugins,
                      [this](CommandCall call) {
                        if (call.name != "greet") return false;
                        call.respond("\"Hello, " + call.args.value("name", "") + "! Welcome to Corvane.\"");
                        dispatched.push_back(std::move(call));
                        return true;
                      },
                      outlet};
};

TEST_F(BridgeRouterTest, ProgramCommandsGoToTheDispatcherWithTheCallingWindow) {
  send("dashboard", R"({"id":1,"cmd":"greet","args":{"name":"Ada"}})");
  ASSERT_EQ(dispatched.size(), 1u);
  EXPECT_EQ(dispatched[0].window_label, "dashboard");
  EXPECT_EQ(dispatched[0].args, json({{"name", "Ada"}}));
  const Reply& r = only_reply();
  EXPECT_EQ(r.label, "dashboard");
  EXPECT_EQ(r.id, json(1));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value, "\"Hello, Ada! Welcome to Corvane.\"");
}

// A message nested past the bound is answered with an error and reaches no
// command; one at the bound is an ordinary call.
TEST_F(BridgeRouterTest, MessagesNestedPastTheBoundAreAnsweredAndGoNoFurther) {
  using testing_support::nested_arrays;
  const auto with_args = [](std::size_t depth) {
    return R"({"id":5,"cmd":"greet","args":{"name":"Ada","extra":)" + nested_arrays(depth) + "}}";
  };
  send("main", with_args(kMaxJsonDepth - 2));
  ASSERT_EQ(dispatched.size(), 1u);
  EXPECT_EQ(dispatched[0].args["extra"], json::parse(nested_arrays(kMaxJsonDepth - 2)));
  EXPECT_TRUE(only_reply().ok);

  for (std::size_t depth : {kMaxJsonDepth - 1, std::size_t{200000}}) {
    SCOPED_TRACE(depth);
    outlet.replies.clear();
    send("main", with_args(depth));
    const Reply& r = only_reply();
    EXPECT_EQ(r.id, json(5));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.value, "invalid bridge message: nested deeper than 128 levels");
    EXPECT_EQ(dispatched.size(), 1u);
  }
}

TEST_F(BridgeRouterTest, UnknownOrUngrantedNamesAreRefusedByName) {
  struct Case {
    const char* cmd;
    const char* error;
  };
  const Case cases[] = {
      {"nope", "command nope not found"},
      {"GREET", "command GREET not found"},
      {"plugin:opener|nope", "command plugin:opener|nope is not allowed in window `main`"},
      {"plugin:window|set_size", "command plugin:window|set_size not found"},  // granted, no body yet
      {"plugin:opener", "command plugin:opener not found"},
      {"plugin:|x", "command plugin:|x not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmd);
    outlet.replies.clear();
    send("main", json({{"id", 9}, {"cmd", c.cmd}, {"args", json::object()}}).dump());
    const Reply& r = only_reply();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.value, c.error);
  }
}

TEST_F(BridgeRouterTest, PluginCommandsNeedAGrantForTheWindow) {
  send("main", R"({"id":2,"cmd":"plugin:opener|open_url","args":{"url":"https://example.com"}})");
  EXPECT_EQ(plugin_calls, std::vector<std::string>{"open_url from main"});
  EXPECT_TRUE(only_reply().ok);

  outlet.replies.clear();
  send("settings", R"({"id":3,"cmd":"plugin:opener|open_url","args":{}})");
  EXPECT_EQ(plugin_calls.size(), 1u);
  EXPECT_EQ(only_reply().value, "command plugin:opener|open_url is not allowed in window `settings`");

  // A third window may still call the program's own commands: they need no grant.
  outlet.replies.clear();
  send("settings", R"({"id":4,"cmd":"greet","args":{"name":""}})");
  EXPECT_EQ(only_reply().value, "\"Hello, ! Welcome to Corvane.\"");
}

TEST_F(BridgeRouterTest, EmitGoesToAllWindowsAndEmitToToOne) {
  send("main", R"({"id":5,"cmd":"plugin:event|emit","args":{"event":"theme-changed","payload":{"theme":"dark"}}})");
  send("dashboard", R"({"id":6,"cmd":"plugin:event|emit_to","args":{"target":"main","event":"auth-request"}})");
  ASSERT_EQ(outlet.events.size(), 2u);
  EXPECT_EQ(outlet.events[0].event, "theme-changed");
  EXPECT_EQ(json::parse(outlet.events[0].payload), json({{"theme", "dark"}}));
  EXPECT_EQ(outlet.events[0].target, std::nullopt);
  EXPECT_EQ(outlet.events[1].event, "auth-request");
  EXPECT_EQ(outlet.events[1].payload, "null");
  EXPECT_EQ(outlet.events[1].target, std::optional<std::string>("main"));
  ASSERT_EQ(outlet.replies.size(), 2u);
  for (const Reply& r : outlet.replies) {
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.value, "null");
  }
}

// `timer-update` is sent often: it reaches only the windows whose
// page asked for it, each addressed to itself, until the page takes it back
// or goes. Every other event still goes to all windows, asked for or not.
TEST_F(BridgeRouterTest, TimerUpdatesReachOnlyTheWindowsThatListen) {
  int next_id = 20;
  const auto call = [&](const std::string& label, const std::string& command, json args) {
    send(label, json({{"id", next_id++}, {"cmd", "plugin:event|" + command}, {"args", std::move(args)}}).dump());
  };
  const json tick = {{"activityState", "productive"}, {"elapsedSeconds", 61}, {"isRunning", true}};
  // Who hears one `timer-update` sent by the bar, to all or to one window.
  const auto heard = [&](std::optional<std::string> to = std::nullopt) {
    outlet.events.clear();
    if (to) {
      call("main", "emit_to", {{"target", *to}, {"event", "timer-update"}, {"payload", tick}});
    } else {
      call("main", "emit", {{"event", "timer-update"}, {"payload", tick}});
    }
    std::vector<std::string> labels;
    for (const Emitted& e : outlet.events) {
      EXPECT_EQ(e.event, "timer-update");
      EXPECT_EQ(json::parse(e.payload), tick);
      labels.push_back(e.target.value_or("(all)"));
    }
    return labels;
  };
  using Labels = std::vector<std::string>;

  EXPECT_EQ(heard(), Labels{}) << "nobody asked";
  EXPECT_EQ(heard("dashboard"), Labels{});

  call("dashboard", "listen", {{"event", "timer-update"}});
  EXPECT_EQ(heard(), Labels{"dashboard"});
  EXPECT_EQ(heard("dashboard"), Labels{"dashboard"});
  EXPECT_EQ(heard("main"), Labels{});

  call("main", "listen", {{"event", "timer-update"}});
  call("main", "listen", {{"event", "timer-update"}});
  EXPECT_EQ(heard(), (Labels{"dashboard", "main"}));

  call("dashboard", "unlisten", {{"event", "timer-update"}});
  EXPECT_EQ(heard(), Labels{"main"});
  call("dashboard", "unlisten", {{"event", "timer-update"}});  // taken back twice: nothing more happens
  EXPECT_EQ(heard(), Labels{"main"});

  // A page reloaded or crashed asks again once it starts; until then it hears nothing.
  call("dashboard", "listen", {{"event", "timer-update"}});
  router.page_gone("main");
  EXPECT_EQ(heard(), Labels{"dashboard"});
  router.page_gone("dashboard");
  EXPECT_EQ(heard(), Labels{});

  // Other events are not held back, and asking for them changes nothing.
  call("main", "listen", {{"event", "theme-changed"}});
  call("main", "unlisten", {{"event", "theme-changed"}});
  outlet.events.clear();
  call("main", "emit", {{"event", "theme-changed"}, {"payload", {{"theme", "dark"}}}});
  ASSERT_EQ(outlet.events.size(), 1u);
  EXPECT_EQ(outlet.events[0].target, std::nullopt);

  for (const Reply& r : outlet.replies) {
    EXPECT_TRUE(r.ok) << r.value;
    EXPECT_EQ(r.value, "null");
  }
}

// The bar sends `timer-update` only when its counter changes, so a page
// that starts to listen between two changes is given the last one sent to
// all, once, before its request is answered; nothing is sent while nothing
// is sent to the shell, and the kept one goes with the page that sent it.
TEST_F(BridgeRouterTest, APageThatStartsToListenHearsTheLastTimerUpdateOnce) {
  int next_id = 40;
  const auto call = [&](const std::string& label, const std::string& command, json args) {
    send(label, json({{"id", next_id++}, {"cmd", "plugin:event|" + command}, {"args", std::move(args)}}).dump());
  };
  const json counting = {{"activityState", "productive"}, {"elapsedSeconds", 61}, {"isRunning", true},
                         {"countOrigin", 1773129539000}};
  const json on_break = {{"activityState", "break"}, {"elapsedSeconds", 0}, {"isRunning", true}};

  call("main", "emit", {{"event", "timer-update"}, {"payload", counting}});
  EXPECT_TRUE(outlet.events.empty()) << "nobody listens yet";

  call("dashboard", "listen", {{"event", "timer-update"}});
  ASSERT_EQ(outlet.events.size(), 1u);
  EXPECT_EQ(outlet.events[0].event, "timer-update");
  EXPECT_EQ(json::parse(outlet.events[0].payload), counting);
  EXPECT_EQ(outlet.events[0].target, "dashboard");
  // Sent before the answer, so the page's listener is there and hears it.
  EXPECT_EQ(outlet.events[0].replies_before, 1u);
  EXPECT_EQ(outlet.replies.size(), 2u);

  // Asked again, heard already: nothing more.
  outlet.events.clear();
  call("dashboard", "listen", {{"event", "timer-update"}});
  EXPECT_TRUE(outlet.events.empty());

  // The next change replaces the kept one; one sent to one window does not.
  call("main", "emit", {{"event", "timer-update"}, {"payload", on_break}});
  call("main", "emit_to", {{"target", "dashboard"}, {"event", "timer-update"}, {"payload", counting}});
  call("dashboard", "unlisten", {{"event", "timer-update"}});
  outlet.events.clear();
  call("dashboard", "listen", {{"event", "timer-update"}});
  ASSERT_EQ(outlet.events.size(), 1u);
  EXPECT_EQ(json::parse(outlet.events[0].payload), on_break);

  // The bar's page gone, what it sent goes too; a page gone that sent
  // nothing leaves it.
  router.page_gone("dashboard");
  outlet.events.clear();
  call("dashboard", "listen", {{"event", "timer-update"}});
  EXPECT_EQ(outlet.events.size(), 1u);
  router.page_gone("main");
  router.page_gone("dashboard");
  outlet.events.clear();
  call("dashboard", "listen", {{"event", "timer-update"}});
  EXPECT_TRUE(outlet.events.empty());

  // Events that go to all are not kept for later pages.
  call("main", "emit", {{"event", "theme-changed"}, {"payload", {{"theme", "dark"}}}});
  outlet.events.clear();
  call("dashboard", "listen", {{"event", "theme-changed"}});
  EXPECT_TRUE(outlet.events.empty());

  for (const Reply& r : outlet.replies) EXPECT_TRUE(r.ok) << r.value;
}

TEST_F(BridgeRouterTest, ListenNeedsAnEventNameAndTheGrant) {
  struct Case {
    const char* label;
    const char* message;
    const char* error;
  };
  const Case cases[] = {
      {"dashboard", R"({"id":30,"cmd":"plugin:event|listen","args":{}})",
       "invalid args `event` for command `plugin:event|listen`: missing field `event`"},
      {"dashboard", R"({"id":30,"cmd":"plugin:event|unlisten","args":{"event":null}})",
       "invalid args `event` for command `plugin:event|unlisten`: invalid type: null, expected a string"},
      {"settings", R"({"id":30,"cmd":"plugin:event|listen","args":{"event":"timer-update"}})",
       "command plugin:event|listen is not allowed in window `settings`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    outlet.replies.clear();
    send(c.label, c.message);
    EXPECT_EQ(only_reply().value, c.error);
  }
  send("main", R"({"id":31,"cmd":"plugin:event|emit","args":{"event":"timer-update"}})");
  EXPECT_TRUE(outlet.events.empty()) << "a refused request registers nothing";
}

TEST_F(BridgeRouterTest, EmitArgumentsAreCheckedBeforeAnythingIsSent) {
  struct Case {
    const char* message;
    const char* error;
  };
  const Case cases[] = {
      {R"({"id":7,"cmd":"plugin:event|emit","args":{}})",
       "invalid args `event` for command `plugin:event|emit`: missing field `event`"},
      {R"({"id":7,"cmd":"plugin:event|emit","args":{"event":3}})",
       "invalid args `event` for command `plugin:event|emit`: invalid type: integer `3`, expected a string"},
      {R"({"id":7,"cmd":"plugin:event|emit_to","args":{"event":"x"}})",
       "invalid args `target` for command `plugin:event|emit_to`: missing field `target`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    outlet.replies.clear();
    send("main", c.message);
    EXPECT_EQ(only_reply().value, c.error);
  }
  EXPECT_TRUE(outlet.events.empty());
}

TEST_F(BridgeRouterTest, MessagesFromForeignPagesOrViewsAreDroppedUnanswered) {
  send("main", R"({"id":8,"cmd":"greet","args":{"name":"Eve"}})", "https://evil.example/");
  router.on_message("main", false, std::string_view("corvane://app/"), R"({"id":8,"cmd":"greet","args":{}})");
  router.on_message("main", true, std::nullopt, R"({"id":8,"cmd":"greet","args":{}})");
  EXPECT_TRUE(dispatched.empty());
  EXPECT_TRUE(outlet.replies.empty());
  EXPECT_EQ(logged, std::vector<std::string>(3, "[shell] bridge message refused from 'main': not a page of our own"));
}

TEST_F(BridgeRouterTest, AMalformedMessageIsAnsweredWhenItsIdIsKnown) {
  send("main", R"({"id":10,"cmd":"greet","args":[1]})");
  EXPECT_EQ(only_reply().value, "invalid bridge message: `args` must be an object");
  outlet.replies.clear();
  send("main", "garbage");
  EXPECT_TRUE(outlet.replies.empty());
  EXPECT_EQ(logged, std::vector<std::string>{
                        "[shell] bridge message from 'main' dropped: invalid bridge message: not a JSON object"});
  EXPECT_TRUE(dispatched.empty());
}

}  // namespace
}  // namespace corvane
