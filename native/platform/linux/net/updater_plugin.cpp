#include "platform/linux/net/updater_plugin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/linux/net/bridge_args.h"

namespace corvane {
namespace {

using nlohmann::json;

std::string dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string found_reply(const FoundUpdate& found) {
  return dump(json{{"rid", found.rid},
                   {"currentVersion", found.current_version},
                   {"version", found.version},
                   {"date", found.date ? json(*found.date) : json(nullptr)},
                   {"body", found.body}});
}

}  // namespace

std::string download_event_payload(uint64_t rid, const DownloadEvent& event) {
  switch (event.kind) {
    case DownloadEvent::Kind::kStarted: {
      json data = json::object();
      if (event.content_length) data["contentLength"] = *event.content_length;
      return dump(json{{"rid", rid}, {"event", "Started"}, {"data", std::move(data)}});
    }
    case DownloadEvent::Kind::kProgress:
      return dump(json{{"rid", rid}, {"event", "Progress"}, {"data", {{"chunkLength", event.chunk_length}}}});
    case DownloadEvent::Kind::kFinished:
      break;
  }
  return dump(json{{"rid", rid}, {"event", "Finished"}});
}

void UpdaterPlugin::attach(std::unique_ptr<Updater> updater, std::filesystem::path program, WindowEventSender send,
                           ProgramRestarter restart) {
  updater_ = std::move(updater);
  program_ = std::move(program);
  send_ = std::move(send);
  restart_ = std::move(restart);
}

PluginSlot UpdaterPlugin::updater_slot() {
  PluginSlot slot{"updater", {}, {}};
  slot.commands["check"] = [this](CommandCall call) { check(std::move(call)); };
  slot.commands["download"] = [this](CommandCall call) { download(std::move(call)); };
  slot.commands["install"] = [this](CommandCall call) { install(std::move(call)); };
  return slot;
}

PluginSlot UpdaterPlugin::resources_slot() {
  PluginSlot slot{"resources", {}, {}};
  slot.commands["close"] = [this](CommandCall call) { close(std::move(call)); };
  return slot;
}

void UpdaterPlugin::check(CommandCall call) {
  if (!updater_) return call.respond(make_error("the updater is not running"));
  auto timeout = bridge_args::optional_count(call.args, "timeout", "plugin:updater|check");
  if (!timeout) return call.respond(std::move(timeout).take_error());
  std::optional<long> ms;
  if (*timeout) ms = static_cast<long>(std::min<uint64_t>(**timeout, 24ull * 3600 * 1000));
  updater_->check(ms, [respond = std::move(call.respond)](Result<std::optional<FoundUpdate>> found) {
    if (!found) return respond(std::move(found).take_error());
    respond(found->has_value() ? found_reply(**found) : std::string("null"));
  });
}

void UpdaterPlugin::download(CommandCall call) {
  if (!updater_) return call.respond(make_error("the updater is not running"));
  auto rid = bridge_args::id(call.args, "rid", "plugin:updater|download");
  if (!rid) return call.respond(std::move(rid).take_error());
  auto progress = [send = send_, label = call.window_label, rid = *rid](const DownloadEvent& event) {
    if (send) send(kUpdaterDownloadEvent, download_event_payload(rid, event), label);
  };
  updater_->download(*rid, std::move(progress), [respond = std::move(call.respond)](Status done) {
    if (!done) return respond(std::move(done).take_error());
    respond(std::string("null"));
  });
}

void UpdaterPlugin::install(CommandCall call) {
  if (!updater_) return call.respond(make_error("the updater is not running"));
  auto rid = bridge_args::id(call.args, "rid", "plugin:updater|install");
  if (!rid) return call.respond(std::move(rid).take_error());
  updater_->install(*rid, [respond = std::move(call.respond), restart = restart_, program = program_](Status done) {
    if (!done) return respond(std::move(done).take_error());
    // A restart that works never comes back here.
    const Status restarted = restart ? restart(program) : Status(make_error("no restart is possible"));
    if (restarted) return respond(std::string("null"));
    respond(make_error("the update is installed, but the program could not restart: " + restarted.error()));
  });
}

void UpdaterPlugin::close(CommandCall call) {
  if (!updater_) return call.respond(make_error("the updater is not running"));
  auto rid = bridge_args::id(call.args, "rid", "plugin:resources|close");
  if (!rid) return call.respond(std::move(rid).take_error());
  if (Status s = updater_->close(*rid); !s) return call.respond(std::move(s).take_error());
  call.respond(std::string("null"));
}

}  // namespace corvane
