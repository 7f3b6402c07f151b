// Input idleness as the monitor reads it: whole seconds, rounded down, from the
// milliseconds the X screen-saver extension reports. Pure; safe from any thread.
#pragma once

#include <cstdint>

namespace corvane {

constexpr uint64_t idle_whole_seconds(uint32_t idle_ms) { return idle_ms / 1000; }

}  // namespace corvane
