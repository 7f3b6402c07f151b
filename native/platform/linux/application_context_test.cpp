#include "platform/linux/application_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The context the build packed from native/config/.
class BuiltContext : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto built = build_application_context();
    ASSERT_TRUE(built.ok()) << built.error();
    context_ = new ApplicationContext(std::move(built).value());
  }
  static void TearDownTestSuite() { delete context_; }
  static ApplicationContext* context_;
};
ApplicationContext* BuiltContext::context_ = nullptr;

TEST_F(BuiltContext, IdentityAndTheMainWindow) {
  const AppConfig& c = context_->config;
  EXPECT_EQ(c.product_name, "Corvane");
  EXPECT_EQ(c.version, "1.26.0");
  EXPECT_EQ(c.identifier, "com.quorvi.corvane");
  EXPECT_EQ(c.package_name, "corvane-desktop");
  ASSERT_EQ(c.windows.size(), 1u);
  const WindowConfig* main = c.window("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->page, "/");
  EXPECT_EQ(main->title, "Corvane");
  EXPECT_EQ(main->width, 440);
  EXPECT_EQ(main->height, 540);
  EXPECT_TRUE(main->center);
  EXPECT_TRUE(main->visible);
  EXPECT_FALSE(main->decorations || main->shadow || main->resizable || main->maximizable);
  EXPECT_FALSE(main->always_on_top || main->skip_taskbar);
  EXPECT_EQ(main->background_color, "#F1EEE5");
  EXPECT_EQ(c.window("dashboard"), nullptr);  // the front end creates it
}

TEST_F(BuiltContext, ServiceOriginsReachTheUpdaterAndTheAllowList) {
  const AppConfig& c = context_->config;
  ASSERT_EQ(c.updater.endpoints.size(), 1u);
  EXPECT_EQ(c.updater.endpoints[0], c.release_base_url + "/latest.json");
  EXPECT_EQ(c.updater.endpoints[0].rfind("https://", 0), 0u);
  EXPECT_EQ(c.updater.install_mode, "quiet");
  EXPECT_FALSE(c.updater.pubkey.empty());
  EXPECT_EQ(c.http_allow.size(), 6u);
  EXPECT_TRUE(contains(c.http_allow, c.api_base_url + "/**"));
  EXPECT_TRUE(contains(c.http_allow, c.release_base_url + "/**"));
  EXPECT_EQ(c.fs_scope, (std::vector<std::string>{"$TEMP", "$TEMP/*"}));
  EXPECT_EQ(c.open_url_scope, (std::vector<std::string>{"mailto:*", "tel:*", "http://*", "https://*"}));
}

TEST_F(BuiltContext, BothFrontEndWindowsAreGrantedAThirdLabelNothing) {
  const CapabilitySet& caps = context_->capabilities;
  struct Case {
    const char* plugin;
    const char* command;
  };
  const Case granted[] = {{"window", "set_size"},  {"webview", "create_webview_window"},
                          {"http", "fetch"},       {"event", "emit_to"},
                          {"app", "version"},      {"updater", "download_and_install"},
                          {"process", "restart"},  {"fs", "write_text_file"},
                          {"dialog", "save"},      {"opener", "open_url"}};
  for (const char* label : {"main", "dashboard"}) {
    for (const Case& c : granted) {
      EXPECT_TRUE(caps.allows(label, c.plugin, c.command)) << label << " " << c.plugin << "|" << c.command;
      EXPECT_FALSE(caps.allows("settings", c.plugin, c.command)) << c.plugin << "|" << c.command;
    }
    EXPECT_FALSE(caps.allows(label, "window", "set_fullscreen"));
    EXPECT_FALSE(caps.allows(label, "shell", "execute"));
  }
  for (const char* label : {"Main", "main2", "dashboard ", ""}) {
    EXPECT_FALSE(caps.allows(label, "window", "set_size")) << label;
  }
}

TEST(WindowPatterns, MatchWholeLabels) {
  struct Case {
    const char* pattern;
    const char* label;
    bool matches;
  };
  const Case cases[] = {
      {"main", "main", true},      {"main", "mains", false},        {"main", "mai", false},
      {"*", "anything", true},     {"dash*", "dashboard", true},    {"*board", "dashboard", true},
      {"d*b*d", "dashboard", true}, {"d*x", "dashboard", false},    {"ma?n", "main", true},
      {"", "", true},              {"", "main", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window_label_matches(c.pattern, c.label), c.matches) << c.pattern << " / " << c.label;
  }
}

// Minimal valid documents, broken one key at a time.
const char* kConfig = R"({
  "product_name": "Corvane", "version": "1.26.0", "identifier": "com.quorvi.corvane",
  "package_name": "corvane-desktop", "authors": ["Quorvi"], "description": "d",
  "build": {"dev_url": "http://localhost:1420/", "dist_dir": "../dist"},
  "bundle": {"icons": []}, "security": {"csp": null},
  "windows": [{"label": "main", "page": "/", "title": "Corvane", "width": 440, "height": 540,
               "center": true, "decorations": false, "shadow": false, "resizable": false,
               "maximizable": false, "visible": true, "always_on_top": false, "skip_taskbar": false,
               "background_color": "#F1EEE5"}],
  "plugins": {"updater": {"endpoints": ["https://r.example/latest.json"], "pubkey": "k",
                          "windows": {"install_mode": "quiet"}},
              "http": {"allow": []}, "fs": {"scope": []},
              "opener": {"open_path": [], "open_url": []}},
  "services": {"api_base_url": "https://api.example", "release_base_url": "https://r.example:8443"}
})";
const char* kCapabilities = R"({"capabilities": [{"identifier": "c", "windows": ["main"], "grants": {"app": ["version"]}}]})";

TEST(ContextDocuments, TheMinimalDocumentsLoad) {
  auto c = make_application_context(kConfig, kCapabilities, {});
  ASSERT_TRUE(c.ok()) << c.error();
  EXPECT_EQ(c->assets.size(), 0u);
  EXPECT_TRUE(c->capabilities.allows("main", "app", "version"));
}

TEST(ContextDocuments, AFaultIsNamedByItsKey) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {
      {R"("width": 440)", R"("width": "440")", "application configuration: `windows[0].width` must be a positive integer"},
      {R"("width": 440)", R"("width": 0)", "application configuration: `windows[0].width` must be a positive integer"},
      {R"("center": true,)", "", "application configuration: missing `windows[0].center`"},
      {R"("#F1EEE5")", R"("beige")", "application configuration: `windows[0].background_color` must be #RRGGBB"},
      {R"("label": "main")", R"("label": "Main")", "application configuration: `windows[0].label` must be a lower-case word"},
      {R"("label": "main")", R"("label": "dashboard")", "application configuration: the window `main` is not configured"},
      {R"("pubkey": "k",)", "", "application configuration: missing `plugins.updater.pubkey`"},
      {R"("https://api.example")", R"("http://api.example")",
       "application configuration: `services.api_base_url` must be an https origin, got \"http://api.example\""},
      {R"("https://api.example")", R"("https://api.example/api/v1")",
       "application configuration: `services.api_base_url` must be an https origin, got \"https://api.example/api/v1\""},
      {R"(["https://r.example/latest.json"])", R"(["http://r.example/latest.json"])",
       "application configuration: updater endpoint \"http://r.example/latest.json\" must use https"},
      {R"("identifier": "com.quorvi.corvane")", R"("identifier": "")", "application configuration: `identifier` must not be empty"},
      {R"({"csp": null})", R"({"csp": 1})", "application configuration: `security.csp` must be a string"},
      {"\"authors\": [\"Quorvi\"]", "\"authors\": [1]", "application configuration: `authors` must be a list of strings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string doc = kConfig;
    const size_t at = doc.find(c.from);
    ASSERT_NE(at, std::string::npos);
    doc.replace(at, std::string(c.from).size(), c.to);
    auto got = make_application_context(doc, kCapabilities, {});
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.error);
  }
  EXPECT_EQ(make_application_context("{", kCapabilities, {}).error(), "application configuration: not valid JSON");
  EXPECT_EQ(make_application_context(kConfig, R"({"capabilities": [{"identifier": "c", "windows": ["main"], "grants": {"app": "version"}}]})", {}).error(),
            "capability set: `capabilities[0].grants.app` must be a list of strings");
  EXPECT_EQ(make_application_context(kConfig, R"({"capabilities": [{"windows": []}]})", {}).error(),
            "capability set: missing `capabilities[0].identifier`");
}

}  // namespace
}  // namespace corvane
