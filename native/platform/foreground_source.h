// ForegroundSource: the window that has the user's focus and the program that
// owns it, as the platform reports them, before the monitor derives anything
// from them. Safe to call from any thread; every platform failure (no window,
// no title, a process that cannot be opened) reads as none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct ForegroundWindowInfo {
  std::string title;     // UTF-8, as the window reports it
  std::string exe_path;  // full path of the owning program's image
  uint32_t pid = 0;
  uint64_t handle = 0;   // native window handle

  bool operator==(const ForegroundWindowInfo&) const = default;
};

class ForegroundSource {
 public:
  virtual ~ForegroundSource() = default;

  virtual std::optional<ForegroundWindowInfo> foreground_window() const = 0;
};

}  // namespace corvane
