// The `updater` plugin, and the `resources` plugin's `close`, which releases
// an update handle:
//
//   plugin:updater|check {timeout?: number (ms, 30000 when missing)}
//       -> {rid: number, currentVersion: string, version: string,
//           date: string | null, body: string} | null when the running version is current
//   plugin:updater|download {rid: number} -> null once the package is downloaded
//       and its signature verified; fails on a bad signature. Meanwhile the
//       calling window gets the event "updater-download" with the payloads
//         {rid, event: "Started", data: {contentLength?: number}}
//         {rid, event: "Progress", data: {chunkLength: number}}
//         {rid, event: "Finished"}
//   plugin:updater|install {rid: number} -> replaces the program file with the
//       downloaded package and restarts the program in its new version, so
//       that on success no answer arrives; fails when there is nothing
//       downloaded or the file cannot be replaced
//   plugin:resources|close {rid: number} -> null
//
// Commands arrive on the UI thread and never wait there; answers and events
// come from the updater's thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/net/updater.h"
#include "platform/linux/plugin_registry.h"

namespace corvane {

// The event that carries a download's progress to the calling window.
inline constexpr const char* kUpdaterDownloadEvent = "updater-download";

// Sends `event` with `payload_json` to the window `target`.
using WindowEventSender =
    std::function<void(const std::string& event, const std::string& payload_json, const std::string& target)>;

// Replaces the process with `program`; returns only when that failed.
using ProgramRestarter = std::function<Status(const std::filesystem::path& program)>;

class UpdaterPlugin {
 public:
  // UI thread, once, before the first window opens.
  void attach(std::unique_ptr<Updater> updater, std::filesystem::path program, WindowEventSender send,
              ProgramRestarter restart);
  void stop() { updater_.reset(); }

  // The slots' commands use this object, which must outlive the registry's use.
  PluginSlot updater_slot();
  PluginSlot resources_slot();

 private:
  void check(CommandCall call);
  void download(CommandCall call);
  void install(CommandCall call);
  void close(CommandCall call);

  std::unique_ptr<Updater> updater_;
  std::filesystem::path program_;
  WindowEventSender send_;
  ProgramRestarter restart_;
};

// The payload of one "updater-download" event.
std::string download_event_payload(uint64_t rid, const DownloadEvent& event);

}  // namespace corvane
