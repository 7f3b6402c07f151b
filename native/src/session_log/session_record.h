// Record: one line of a diagnostics day file, as the recorder writes it and
// the sizing report reads it back: the moment, the place, what attribution
// decided and why, and what the user did. The two enumerations are written as
// their lower-case names. Plain values; no thread rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <string_view>

#include "attribution/decision_evidence.h"

namespace corvane {

// What attribution did for the place of a poll.
enum class DecisionMode { silent, suggest, book };

// What the user did with a suggestion; `none` on every poll record.
enum class UserAction { none, confirm, dismiss, reattribute };

// The names the day files use: "silent", "suggest", "book"; "none",
// "confirm", "dismiss", "reattribute".
std::string_view decision_mode_code(DecisionMode mode);
std::string_view user_action_code(UserAction action);

struct Record {
  std::string t;  // local time, "%Y-%m-%d %H:%M:%S" and milliseconds
  int64_t ms = 0;  // the same moment, milliseconds since 1970 UTC
  std::string node_key;
  std::string raw_title;
  std::string host;
  std::string section;
  std::string exe;
  DecisionMode decision = DecisionMode::silent;
  std::optional<std::string> target_id;
  DecisionEvidence evidence;
  UserAction user_action = UserAction::none;
  std::optional<std::string> user_action_target;
  uint64_t input_idle_ms = 0;
  bool focus_transition = false;

  bool operator==(const Record&) const = default;
};

}  // namespace corvane
