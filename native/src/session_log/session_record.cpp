#include "session_log/session_record.h"

namespace corvane {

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

}  // namespace corvane
