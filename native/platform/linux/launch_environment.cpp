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

// The baseline tier's, 10 times the engine's own (500; and 100 for the next
// look once a compile is done). A call counts 15 and a loop's
// turn 1, so a function is compiled after some 330 calls where it was after
// 34: what a window runs a few dozen times while it starts and draws stays
// with the interpreter. The machine code is the smaller part of what the
// tier keeps: of its 7 MB in the bar's web process, 2 MB is code and the
// rest the inline caches, call links and maps beside it and the compiler
// threads' own memory. Compiling later saves the login window some 4 MB
// (about all the tier had there) and the bar some 3, a round of the
// dashboard's pages as quick and the bar's processor time no higher; 30
// times the engine's own saved little more at the login window and the bar
// and took more processor time there and in the dashboard's first pages.
constexpr const char* kBaselineAfter = "5000";
constexpr const char* kBaselineSoon = "1000";

}  // namespace

std::vector<std::pair<std::string, std::string>> engine_environment(const EnvLookup& lookup) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::pair<const char*, const char*> settings[] = {
      {"JSC_thresholdForJITAfterWarmUp", kBaselineAfter},
      {"JSC_thresholdForJITSoon", kBaselineSoon},
      {"JSC_thresholdForOptimizeAfterWarmUp", kOptimizeAfter},
      {"JSC_thresholdForOptimizeAfterLongWarmUp", kOptimizeAfter},
      {"JSC_thresholdForOptimizeSoon", kOptimizeAfter},
  };
  for (const auto& [name, value] : settings) {
    if (!lookup(name)) out.emplace_back(name, value);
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
