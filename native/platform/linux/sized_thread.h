// Runs one piece of start-up work on a thread of its own with a chosen stack
// size and waits for it; the caller's thread blocks until the work ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/result.h"

namespace corvane {

// The stack the application context is built on: 8 MiB.
inline constexpr std::size_t kContextThreadStackBytes = 8388608;

// The outer result fails with the system's error text when the thread cannot
// be created; the inner one is what `work` returned. An exception escaping
// `work` is caught on its thread and becomes the inner error.
Result<Status> run_on_sized_thread(std::size_t stack_bytes, const std::string& name,
                                   std::function<Status()> work);

}  // namespace corvane
