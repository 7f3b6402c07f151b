#include "session_log/session_recorder.h"

#include <system_error>

#include "session_log/session_log_state.h"

namespace corvane {

namespace fs = std::filesystem;

std::string_view decision_mode_code(DecisionMode mode) {
  switch (mode) {
    case DecisionMode::silent:
      return "silent";
    case DecisionMode::suggest:
      return "suggest";
    case DecisionMode::book:
      return "book";
  }
  return "silent";
}

std::string_view user_action_code(UserAction action) {
  switch (action) {
    case UserAction::none:
      return "none";
    case UserAction::confirm:
      return "confirm";
    case UserAction::dismiss:
      return "dismiss";
    case UserAction::reattribute:
      return "reattribute";
  }
  return "none";
}

void open_session_log(const fs::path& app_data_dir) {
  const fs::path harness = app_data_dir / "harness-c";
  if (!HARNESS_DIR.set(harness)) return;
  LOG_DIR.set(app_data_dir);
  std::error_code ec;
  if (!fs::exists(app_data_dir / "diagnostic-recording-enabled", ec)) return;
  fs::create_directories(harness, ec);
  if (ec) return;
  DIAG_ENABLED.store(true);
}

// The writers below keep their place in the call order of their callers; the
// day files themselves are written by the record writer once it is part of
// the build, so with recording on they still write nothing.
void record_note(std::string_view) {
  if (!DIAG_ENABLED.load()) return;
}

void record_poll(const PollRecord&) {
  if (!DIAG_ENABLED.load()) return;
}

void record_user_action(std::string_view, UserAction, const std::optional<std::string>&) {
  if (!DIAG_ENABLED.load()) return;
}

}  // namespace corvane
