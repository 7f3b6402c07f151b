#include "platform/linux/net/net_plugins.h"

#include <cstdlib>

#include "platform/linux/credentials/secret_service.h"
#include "platform/linux/net/program_file.h"
#include "platform/linux/net/update_feed.h"
#include "platform/linux/net/url_allow_list.h"

#ifndef CORVANE_DEV_SERVICE_ROWS
#define CORVANE_DEV_SERVICE_ROWS 0
#endif

namespace corvane {

std::vector<std::string> http_allow_list(const AppConfig& config) {
  return rows_for_build(config.http_allow, CORVANE_DEV_SERVICE_ROWS != 0);
}

std::optional<PluginSlot> NetPlugins::slot_for(std::string_view name) {
  if (name == "http") return http_.slot();
  if (name == "updater") return updater_.updater_slot();
  if (name == "resources") return updater_.resources_slot();
  return std::nullopt;
}

std::function<bool(CommandCall)> NetPlugins::commands(std::function<bool(CommandCall)> next) {
  return [this, next = std::move(next)](CommandCall call) {
    if (credentials_ && credentials_->invoke(call)) return true;
    if (CredentialCommands::handles(call.name)) {
      call.respond(make_error("the credential store is not running"));
      return true;
    }
    return next(std::move(call));
  };
}

Status NetPlugins::attach(const NetPluginSetup& setup) {
  const AppConfig& config = setup.config;

  HttpClientSettings http;
  http.allow = http_allow_list(config);
  if (setup.app_data_dir) http.cookie_jar = *setup.app_data_dir / "cookies.txt";
  auto client = HttpClient::start(std::move(http));
  if (!client) return make_error("the HTTP bridge cannot start: " + client.error());
  http_.attach(std::move(client).value());

  const char* appimage = std::getenv("APPIMAGE");
  auto program = program_file_path(appimage != nullptr ? std::optional<std::string_view>(appimage) : std::nullopt);
  if (!program) return make_error("the updater cannot start: " + program.error());
  UpdaterSettings updates;
  updates.endpoints = config.updater.endpoints;
  updates.pubkey = config.updater.pubkey;
  updates.current_version = config.version;
  updates.target = std::string(update_target());
  updates.program = *program;
  auto updater = Updater::start(std::move(updates));
  if (!updater) return make_error("the updater cannot start: " + updater.error());
  ProgramRestarter restart = setup.restart;
  if (!restart) {
    restart = [argv = launch_arguments()](const std::filesystem::path& p) { return exec_program(p, argv); };
  }
  updater_.attach(std::move(updater).value(), *program, setup.send, std::move(restart));

  auto credentials =
      CredentialCommands::start(std::make_unique<CredentialStore>(make_secret_service_backend(config.identifier)));
  if (!credentials) return make_error("the credential store cannot start: " + credentials.error());
  credentials_ = std::move(credentials).value();
  return {};
}

void NetPlugins::stop() {
  http_.stop();
  updater_.stop();
  credentials_.reset();
}

}  // namespace corvane
