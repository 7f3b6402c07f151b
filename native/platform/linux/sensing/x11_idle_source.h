// X11IdleSource: time since the last keyboard or mouse input, from the X
// screen-saver extension's idle counter. Answers 0 when there is no display or
// the extension is missing, so the monitor's inactivity rules stay quiet
// rather than firing on a reading it never had. Safe from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/idle_source.h"

namespace corvane {

class XConnection;

class X11IdleSource final : public IdleSource {
 public:
  explicit X11IdleSource(std::shared_ptr<XConnection> connection);

  uint64_t idle_seconds() const override;

  // The counter itself, in milliseconds; none when it cannot be read.
  std::optional<uint32_t> idle_milliseconds() const;

 private:
  std::shared_ptr<XConnection> connection_;
};

}  // namespace corvane
