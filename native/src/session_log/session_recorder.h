// The diagnostics recorder as the setup hook, the monitor loop and the
// feedback command call it: opening it on the application data folder, and
// the three writers of day-file records (notes, polls, user actions). Every
// writer does nothing while recording is off. This build settles the
// recorder's folders and its switch; writing the day files comes with the
// record writer. Safe from any thread; no writer reports a failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "session_log/decision_evidence.h"

namespace corvane {

// What attribution did for the place of a poll.
enum class DecisionMode { silent, suggest, book };

// What the user did with a suggestion; `none` on every poll record.
enum class UserAction { none, confirm, dismiss, reattribute };

std::string_view decision_mode_code(DecisionMode mode);
std::string_view user_action_code(UserAction action);

// Sets HARNESS_DIR to `app_data_dir`/harness-c and LOG_DIR to `app_data_dir`
// (a second call changes nothing), and turns recording on when the marker
// file diagnostic-recording-enabled is there and the day-file folder can be
// created.
void open_session_log(const std::filesystem::path& app_data_dir);

// One note (a "session" record carrying `text` as its evidence's reason).
void record_note(std::string_view text);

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

// One record of a monitor poll.
void record_poll(const PollRecord& poll);

// One record of what the user did with the suggestion at `node_key`.
void record_user_action(std::string_view node_key, UserAction action,
                        const std::optional<std::string>& target);

}  // namespace corvane
