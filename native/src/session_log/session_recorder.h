// The diagnostics recorder: while the user has recording on, one JSON line
// per monitor poll, user action on a suggestion and start-up or calibration
// note goes into the day's file in `harness-c` of the application data
// folder. A marker file carries the switch across restarts; turning it off
// deletes everything recorded. The folder is private to the user (0700, files
// 0600): the lines hold window titles. Also the commands that switch it and
// report on it.
// One per running program, owned by its core services and handed by
// reference to the monitor and the commands.
// Safe from any thread. Appends are serialised by the writer lock, whose
// holder never waits for another lock, so writers may be called with the
// monitor state's lock held; no writer reports a failure. The switch is an
// atomic and the two folders are set once, by the first open, and never
// change afterwards, so the commands read them without a lock.
#pragma once

#include <cstdint>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "attribution/decision_evidence.h"
#include "common/result.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "session_log/once_cell.h"
#include "session_log/session_record.h"

namespace corvane {

inline constexpr std::string_view kRecordingMarkerName = "diagnostic-recording-enabled";
inline constexpr std::string_view kHarnessFolderName = "harness-c";
inline constexpr std::string_view kNotInitialised = "session log not initialised";
inline constexpr std::string_view kRecordingOffReport =
    "Diagnostic recording is off, so nothing has been recorded. Turn it on in Settings > "
    "Activity Detection and run the timer to collect a report.";

struct PollRecord {
  std::string_view title;
  std::string_view host;
  std::string_view section;
  std::string_view app;
  DecisionMode decision = DecisionMode::silent;
  std::optional<std::string> target;
  DecisionEvidence evidence;
  uint64_t input_idle_ms = 0;
  bool focus_transition = false;
};

class SessionRecorder {
 public:
  SessionRecorder() = default;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Sets the day-file folder to `app_data_dir`/harness-c and the marker's
  // folder to `app_data_dir` (a second call changes nothing) and removes the
  // old attribution-debug.log. With the marker file there, recording comes on
  // (when the folder can be made) and old day files are pruned; without it,
  // any day files are deleted. `clock` stamps the records and `files` writes
  // them; both must outlive the recorder.
  void open(Files& files, const std::filesystem::path& app_data_dir, const Clock& clock);

  // The body of `set_session_diagnostics`. On: creates the folder and writes
  // the marker, then records and prunes; the first failure is returned as
  // the system's error text and leaves the switch as it was. Off: stops
  // recording, removes the marker and deletes the day files; a marker that
  // cannot be removed is returned as the error, since recording would
  // otherwise come back at the next start.
  [[nodiscard]] Status set_diagnostics(bool enabled);

  // Recording on or off; off at start.
  bool enabled() const { return enabled_.load(); }

  // The folder of the day files; null until opened.
  const std::filesystem::path* harness_dir() const { return harness_dir_.get(); }
  // The application data folder that holds the marker; null until opened.
  const std::filesystem::path* data_dir() const { return data_dir_.get(); }

  // The text of `session_sizing_report`: the off text, "session log not
  // initialised", or the report over the day files at 5 s a record.
  std::string sizing_report() const;

  // One note (a "session" record carrying `text` as its evidence's reason).
  void record_note(std::string_view text);

  // One record of a monitor poll; the place texts go in as the monitor saw them.
  void record_poll(const PollRecord& poll);

  // One record of what the user did with the suggestion at `node_key`.
  void record_user_action(std::string_view node_key, UserAction action,
                          const std::optional<std::string>& target);

 private:
  void write(Record record);
  void purge(const std::filesystem::path& harness);

  std::atomic<bool> enabled_{false};
  OnceCell<std::filesystem::path> harness_dir_;
  OnceCell<std::filesystem::path> data_dir_;
  // Set with the folders by the first open; read by every append.
  std::atomic<const Clock*> clock_{nullptr};
  std::atomic<Files*> files_{nullptr};
  // Serialises appends with the purge, so a record either lands before the
  // purge deletes its file or is dropped. Its holder takes no other lock.
  std::mutex writer_mu_;
};

}  // namespace corvane
