// The opener's and the dialog's page scripts, run in JavaScriptCore over a
// small stand-in for the page, with the real bridge behind them: the script's
// message goes through the router to the plugin and its fake dialogs, and the
// reply script comes back into the same context.
#include <jsc/jsc.h>

#include <gtest/gtest.h>

#include "platform/linux/bridge_message.h"
#include "platform/linux/plugins/dialog_plugin.h"
#include "platform/linux/plugins/opener_plugin.h"
#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;

// What a page offers the scripts: the shell's bootstrap, a message handler
// that records what is posted, listeners by event type, and a console.
constexpr const char* kPage = R"JS(
var window = globalThis;
window.__posted = [];
window.__listeners = {};
window.addEventListener = function (type, fn) { (window.__listeners[type] = window.__listeners[type] || []).push(fn); };
window.console = window.console || { log: function () {}, warn: function () {} };
window.webkit = { messageHandlers: { corvane: { postMessage: function (text) { window.__posted.push(text); } } } };
function click(link, keys) {
  var e = { button: 0, metaKey: false, altKey: false, ctrlKey: false, shiftKey: false, defaultPrevented: false,
            target: { closest: function () { return link; } },
            preventDefault: function () { this.defaultPrevented = true; } };
  for (var k in keys) e[k] = keys[k];
  window.__listeners.click.forEach(function (fn) { fn(e); });
  return e.defaultPrevented;
}
)JS";

class PageScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = jsc_context_new();
    run(kPage);
    run(bridge_bootstrap_script("main"));
    run(opener_page_script());
    run(dialog_page_script());
    // Replies come back as the transport would deliver them: as scripts.
    rig_.outlet.on_reply = [this](const Reply& r) { run(bridge_reply_script(r.id, r.value)); };
  }
  void TearDown() override { g_object_unref(context_); }

  std::string run(const std::string& script) {
    JSCValue* v = jsc_context_evaluate(context_, script.c_str(), static_cast<gssize>(script.size()));
    JSCException* e = jsc_context_get_exception(context_);
    if (e != nullptr) {
      ADD_FAILURE() << jsc_exception_get_message(e);
      jsc_context_clear_exception(context_);
    }
    char* text = jsc_value_to_json(v, 0);
    std::string out = text != nullptr ? text : "undefined";
    g_free(text);
    g_object_unref(v);
    return out;
  }

  // Hands every message the page posted to the bridge, in order.
  std::vector<json> deliver_posted() {
    const json posted = json::parse(run("window.__posted.splice(0)"));
    std::vector<json> out;
    for (const json& text : posted) {
      out.push_back(json::parse(text.get<std::string>()));
      rig_.post("main", text.get<std::string>());
    }
    return out;
  }

  JSCContext* context_ = nullptr;
  UiRig rig_;
};

TEST_F(PageScripts, AlertShowsANativeMessage) {
  EXPECT_EQ(run("String(window.alert('Saved'))"), "\"undefined\"");
  const auto sent = deliver_posted();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["cmd"], "plugin:dialog|message");
  EXPECT_EQ(sent[0]["args"], json({{"message", "Saved"}}));
  EXPECT_LT(sent[0]["id"].get<int>(), 0);  // a page-script call, not the bridge module's
  ASSERT_EQ(rig_.dialogs.messages.size(), 1u);
  EXPECT_EQ(rig_.dialogs.messages[0].message, "Saved");
  EXPECT_EQ(rig_.dialogs.messages[0].window_label, "main");
}

TEST_F(PageScripts, ConfirmResolvesToTheAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    rig_.dialogs.confirm_answer = answer;
    run("window.__answer = 'pending'; window.confirm('Delete?').then(function (a) { window.__answer = a; });");
    EXPECT_EQ(run("window.__answer"), "\"pending\"");
    const auto sent = deliver_posted();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cmd"], "plugin:dialog|confirm");
    EXPECT_EQ(sent[0]["args"], json({{"message", "Delete?"}}));
    EXPECT_EQ(run("window.__answer"), answer ? "true" : "false");
  }
  // The bridge module's queue saw none of these replies.
  EXPECT_EQ(run("window.__corvaneBridge.queue.length"), "0");
}

TEST_F(PageScripts, AFailedConfirmCountsAsNo) {
  run("window.__answer = 'pending'; window.confirm({ toString: function () { return 'Go?'; } })"
      ".then(function (a) { window.__answer = a; });");
  // Refused on its way, as a third window would be.
  for (const json& m : json::parse(run("window.__posted.splice(0)"))) rig_.post("settings", m.get<std::string>());
  EXPECT_EQ(rig_.outlet.replies.size(), 1u);
  EXPECT_FALSE(rig_.outlet.replies[0].value.ok());
  EXPECT_EQ(run("window.__answer"), "false");
}

TEST_F(PageScripts, LinksThatAskForANewWindowGoToTheOpener) {
  struct Case {
    const char* what;
    const char* link;  // a stand-in anchor
    const char* keys;
    bool opened;
  };
  const Case cases[] = {
      {"target _blank", "{ target: '_blank', protocol: 'https:', href: 'https://corvane.example/help' }", "{}", true},
      {"ctrl click", "{ target: '', protocol: 'mailto:', href: 'mailto:ada@example.com' }", "{ ctrlKey: true }", true},
      {"shift click", "{ target: '', protocol: 'tel:', href: 'tel:+359888' }", "{ shiftKey: true }", true},
      {"a plain click stays in the page", "{ target: '', protocol: 'https:', href: 'https://x.example/' }", "{}", false},
      {"another button", "{ target: '_blank', protocol: 'https:', href: 'https://x.example/' }", "{ button: 1 }", false},
      {"meta held", "{ target: '_blank', protocol: 'https:', href: 'https://x.example/' }", "{ metaKey: true }", false},
      {"alt held", "{ target: '_blank', protocol: 'https:', href: 'https://x.example/' }", "{ altKey: true }", false},
      {"handled by the page", "{ target: '_blank', protocol: 'https:', href: 'https://x.example/' }",
       "{ defaultPrevented: true }", false},
      {"another scheme", "{ target: '_blank', protocol: 'javascript:', href: 'javascript:alert(1)' }", "{}", false},
      {"not a link", "null", "{}", false},
  };
  size_t launched = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string prevented = run(std::string("click(") + c.link + ", " + c.keys + ")");
    const auto sent = deliver_posted();
    if (!c.opened) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    EXPECT_EQ(prevented, "true");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cmd"], "plugin:opener|open_url");
    ASSERT_EQ(rig_.launched.size(), ++launched);
    EXPECT_EQ(rig_.launched.back(), sent[0]["args"]["url"]);
  }
}

}  // namespace
}  // namespace corvane
