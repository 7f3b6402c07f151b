// The process environment the desktop program needs before GTK and WebKit
// start: the X11 back end, and software rendering when there is no GPU (a
// virtual display otherwise paints a blank window). Settings the user made
// are never overridden. Called once on the main thread before gtk_init.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The variables to set, given how the environment reads and whether a GPU
// (a /dev/dri device folder) exists.
std::vector<std::pair<std::string, std::string>> launch_environment(const EnvLookup& lookup, bool has_gpu);

// Applies launch_environment() to this process.
void apply_launch_environment();

}  // namespace corvane
