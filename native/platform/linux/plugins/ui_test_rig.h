// A whole bridge for the window half's plugins without a display: the
// program's own configuration and capability files, the plugins registered as
// the program registers them, attached to fake windows and dialogs, behind the
// real router. Calls go in as the bridge messages a page sends. Tests only.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/linux/app_config.h"
#include "platform/linux/bridge_router.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/plugins.h"
#include "platform/linux/plugins/fake_ui_backends.h"
#include "platform/linux/plugins/ui_plugins.h"

namespace corvane {

struct Emitted {
  std::string event;
  nlohmann::json payload;
  std::optional<std::string> target;
};

struct Reply {
  std::string label;
  nlohmann::json id;
  Result<std::string> value;
};

class RecordingOutlet final : public BridgeOutlet {
 public:
  std::vector<Reply> replies;
  std::vector<Emitted> events;
  std::function<void(const Reply&)> on_reply;

  void reply(const std::string& label, const nlohmann::json& id, Result<std::string> value) override {
    replies.push_back(Reply{label, id, std::move(value)});
    if (on_reply) on_reply(replies.back());
  }
  void emit(const std::string& event, const std::string& payload_json,
            const std::optional<std::string>& target) override {
    events.push_back(Emitted{event, nlohmann::json::parse(payload_json), target});
  }
};

inline std::string read_config_file(const std::string& name) {
  std::ifstream in(std::string(CORVANE_CONFIG_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // The build fills these in; any https origin does for the tests.
  for (auto [from, to] : {std::pair{"@CORVANE_API_URL@", "https://api.test"},
                          std::pair{"@CORVANE_RELEASE_URL@", "https://releases.test"},
                          std::pair{"@CORVANE_UPDATER_PUBKEY@", "KEY"}}) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from)) s.replace(at, std::string(from).size(), to);
  }
  return s;
}

class UiRig {
 public:
  explicit UiRig(std::optional<std::filesystem::path> temp_dir = std::nullopt)
      : config_(parse_app_config(nlohmann::json::parse(read_config_file("application.json")))),
        capabilities_(parse_capabilities(nlohmann::json::parse(read_config_file("capabilities.json")))),
        router_(*capabilities_, registry_, [](CommandCall) { return false; }, outlet) {
    EXPECT_TRUE(config_.ok()) << (config_ ? "" : config_.error());
    EXPECT_TRUE(capabilities_.ok()) << (capabilities_ ? "" : capabilities_.error());
    EXPECT_TRUE(register_plugins(registry_, [] { return std::string("1.26.0"); }, ui).ok());
    windows.windows["main"].spec = *config_->window("main");
    ui.attach(UiPluginSetup{
        *config_, *capabilities_, windows, dialogs,
        [this](const std::string& e, const std::string& p, const std::optional<std::string>& t) { outlet.emit(e, p, t); },
        [this](const std::string& uri, std::function<void(Status)> done) {
          launched.push_back(uri);
          done(launch_outcome);
        },
        [this] {
          ++restarts;
          return restart_outcome;
        },
        temp_dir});
  }

  // Sends `cmd` from window `label` as a page would and returns its answer
  // (none when it was not answered).
  std::optional<Result<std::string>> call(const std::string& label, const std::string& cmd,
                                          nlohmann::json args = nlohmann::json::object()) {
    const size_t before = outlet.replies.size();
    const nlohmann::json message = {{"id", next_id_}, {"cmd", cmd}, {"args", std::move(args)}};
    ++next_id_;
    router_.on_message(label, true, "corvane://app/", message.dump());
    if (outlet.replies.size() == before) return std::nullopt;
    return outlet.replies.back().value;
  }

  // The raw text of a bridge message, as the page script posted it.
  void post(const std::string& label, const std::string& text) {
    router_.on_message(label, true, "corvane://app/", text);
  }

  const AppConfig& config() const { return *config_; }

  FakeWindowBackend windows;
  FakeDialogs dialogs;
  RecordingOutlet outlet;
  UiPlugins ui;
  std::vector<std::string> launched;
  Status launch_outcome;
  int restarts = 0;
  Status restart_outcome = make_error("restart failed: Permission denied");

 private:
  Result<AppConfig> config_;
  Result<CapabilitySet> capabilities_;
  PluginRegistry registry_;
  BridgeRouter router_;
  int next_id_ = 1;
};

}  // namespace corvane
