#include "attribution/calibration_state.h"

namespace corvane {

CalibrationState uncalibrated_state() { return CalibrationState{}; }

std::optional<std::string_view> project_name_for(const CalibrationState& state, std::string_view project_id) {
  const auto it = state.project_names.find(std::string(project_id));
  if (it == state.project_names.end()) return std::nullopt;
  return it->second;
}

}  // namespace corvane
