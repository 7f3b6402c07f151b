// IdleSource: how long the user has given no keyboard or mouse input. Read at
// every monitor poll; implementations are safe to call from any thread and
// answer 0 when the platform cannot tell.
#pragma once

#include <cstdint>

namespace corvane {

class IdleSource {
 public:
  virtual ~IdleSource() = default;

  // Whole seconds since the last input.
  virtual uint64_t idle_seconds() const = 0;
};

}  // namespace corvane
