#include "platform/linux/launch_environment.h"

#include <cstdlib>
#include <filesystem>

namespace corvane {

std::vector<std::pair<std::string, std::string>> launch_environment(const EnvLookup& lookup, bool has_gpu) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!lookup("GDK_BACKEND")) out.emplace_back("GDK_BACKEND", "x11");
  if (has_gpu) return out;
  for (const char* name : {"WEBKIT_DISABLE_COMPOSITING_MODE", "WEBKIT_DISABLE_DMABUF_RENDERER"}) {
    if (!lookup(name)) out.emplace_back(name, "1");
  }
  return out;
}

namespace {

// In the engine's execution counts, 30 times its own default (1,000): what
// stays that hot is worth compiling again, and a long loop gets there within
// its first milliseconds.
constexpr const char* kOptimizeAfter = "30000";

}  // namespace

std::vector<std::pair<std::string, std::string>> engine_environment(const EnvLookup& lookup) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* name : {"JSC_thresholdForOptimizeAfterWarmUp", "JSC_thresholdForOptimizeAfterLongWarmUp",
                           "JSC_thresholdForOptimizeSoon"}) {
    if (!lookup(name)) out.emplace_back(name, kOptimizeAfter);
  }
  return out;
}

void apply_launch_environment() {
  std::error_code ec;
  const bool has_gpu = std::filesystem::is_directory("/dev/dri", ec);
  auto lookup = [](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (v == nullptr) return std::nullopt;
    return std::string(v);
  };
  for (const auto& [name, value] : launch_environment(lookup, has_gpu)) {
    setenv(name.c_str(), value.c_str(), 0);
  }
  for (const auto& [name, value] : engine_environment(lookup)) {
    setenv(name.c_str(), value.c_str(), 0);
  }
}

}  // namespace corvane
