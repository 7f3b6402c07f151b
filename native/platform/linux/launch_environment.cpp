#include "platform/linux/launch_environment.h"

#include <dlfcn.h>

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
// With no compiling tier at all the login window held 5 MB less and the bar
// 9 MB less, but a round of the dashboard's pages took a quarter more
// processor time and its slowest page some 150 ms more.
constexpr const char* kBaselineAfter = "5000";
constexpr const char* kBaselineSoon = "1000";

// The web processes allocate with the C library instead of the engine's own
// allocator (the switch its makers give for running under memory checkers).
// Theirs gives freed pages back from a thread of its own, which looks again
// every 100 ms for as long as anything is left to give back, and the bar's
// second frees a little every second: in the bar's web process that thread
// woke about nine times a second, for some 1.5 ms of a processor each second
// (the bare view's 0.65). The runs of pages it gave back also split its
// reserved regions, some 1,800 mappings against 1,170 with the C library's
// (the bare view's 1,100), which the memory poll (web_context.cpp) reads in
// full every 30 s on the main thread. With the C library's there, and this
// process's own thread paced (below), the program used 0.58 % of a processor
// while tracking with the bar instead of 0.97 %, and held some 2 to 4 MB
// less. What the switch also turns off is the engine's hardening against
// hostile pages (objects of each type kept apart, raw buffers caged); these
// views show only the program's own front end.
constexpr const char* kSystemAllocator = "1";

// This process's own copy of that allocator started before main() could set
// the switch, so here its thread is only told to look once a second: it woke
// some seven times a second for 0.7 ms. The period is a variable of the
// engine's that no public header declares; it is looked up as the process
// runs, and changed only while it holds the engine's own 100 ms as a double,
// so that an engine without it, or one that made it something else, is left
// as it is.
constexpr double kEngineReleasePeriodMs = 100;
constexpr double kAllocatorReleasePeriodMs = 1000;

void pace_allocator_release() {
  auto* period = static_cast<double*>(dlsym(RTLD_DEFAULT, "pas_scavenger_period_in_milliseconds"));
  if (period != nullptr && *period == kEngineReleasePeriodMs) *period = kAllocatorReleasePeriodMs;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> engine_environment(const EnvLookup& lookup) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::pair<const char*, const char*> settings[] = {
      {"JSC_thresholdForJITAfterWarmUp", kBaselineAfter},
      {"JSC_thresholdForJITSoon", kBaselineSoon},
      {"JSC_thresholdForOptimizeAfterWarmUp", kOptimizeAfter},
      {"JSC_thresholdForOptimizeAfterLongWarmUp", kOptimizeAfter},
      {"JSC_thresholdForOptimizeSoon", kOptimizeAfter},
      {"Malloc", kSystemAllocator},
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
  pace_allocator_release();
}

}  // namespace corvane
