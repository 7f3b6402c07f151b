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

// The engine's settings for our pages, which the web processes read from the
// environment they inherit from this one. The optimizing tiers start later,
// so that only code that stays hot long is compiled by them. What runs a few
// thousand times, the start of a window, a page drawn and the bar's second,
// stays with the baseline tier: the optimizing compiler's work and what it
// keeps of it cost the bar's web process some 7 MB and the dashboard's more,
// and took more processor time than they saved. The baseline tier starts
// later too, for what runs only a few dozen times, and the web processes
// allocate with the C library (launch_environment.cpp). The user's own
// settings are kept.
std::vector<std::pair<std::string, std::string>> engine_environment(const EnvLookup& lookup);

// Applies launch_environment() and engine_environment() to this process, and
// paces its own copy of the engine's allocator (launch_environment.cpp).
void apply_launch_environment();

}  // namespace corvane
