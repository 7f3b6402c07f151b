// FakeIdleSource: reports the idle time it was last given. Safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/idle_source.h"

namespace corvane {

class FakeIdleSource final : public IdleSource {
 public:
  uint64_t idle_seconds() const override { return idle_seconds_.load(); }
  void set_idle_seconds(uint64_t secs) { idle_seconds_.store(secs); }

 private:
  std::atomic<uint64_t> idle_seconds_{0};
};

}  // namespace corvane
