// Shell: what the core needs of the window shell that hosts the web views.
// Events go to the front end's windows; folders follow the platform's
// conventions for the application identifier. Safe to call from any thread
// unless a method says otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

// The event that asks the timer window's page for its final flush.
inline constexpr std::string_view kFinalFlushEvent = "final-flush-requested";

class Shell {
 public:
  virtual ~Shell() = default;

  // Sends event `name` with `payload_json` (a complete JSON text, "null" when
  // there is none) to every window, or only to the window `target` when given.
  // A failed emit is dropped: callers never learn of it.
  virtual void emit(const std::string& name, const std::string& payload_json,
                    const std::optional<std::string>& target = std::nullopt) = 0;

  // The per-user application data folder.
  virtual Result<std::filesystem::path> app_data_dir() const = 0;

  // The program's resource folder.
  virtual Result<std::filesystem::path> resource_dir() const = 0;

  // The native handle of our window labelled `label` (the one foreground
  // detection reports for it), or none when there is no such window or its
  // handle cannot be read. A shell without native handles answers none.
  virtual std::optional<uint64_t> native_window_handle(const std::string& label) const {
    return std::nullopt;
  }

  // As the program ends: asks the timer window's page to write the seconds
  // it tracked since its last flush (kFinalFlushEvent); `flushed` runs on the
  // UI thread once the page says it is done, and never when it does not
  // answer (the caller bounds the wait). A later request replaces an
  // earlier one. UI thread. A shell without pages has nothing to flush.
  virtual void request_final_flush(std::function<void()> flushed) { flushed(); }
};

}  // namespace corvane
