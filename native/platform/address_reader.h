// AddressReader: the address that a browser window shows in its address bar,
// read through the platform's accessibility services; none when nothing can
// be read. A read may be slow, so it never blocks its caller: a reader whose
// reads wait on other programs answers later from a thread of its own, one
// that knows the answer at once may answer before read_address returns. The
// address capture keeps one read at a time in flight.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/result.h"

namespace corvane {

class AddressReader {
 public:
  using AddressReply = std::function<void(std::optional<std::string>)>;

  virtual ~AddressReader() = default;

  // Called once before the first read, never on the UI thread (it may wait
  // for the accessibility services). The error names what could not be set
  // up; nothing is read after it.
  virtual Status open() { return {}; }

  // Answers the address `window_handle` shows through `reply`, exactly once
  // unless the reader is closed or destroyed first.
  virtual void read_address(uint64_t window_handle, AddressReply reply) = 0;

  // Stops reading, as the program ends: a read in flight is given up and its
  // reply dropped unanswered, like the reads waiting and any asked for
  // afterwards; returns once the reader's own thread is over, so no reply
  // comes later. Not from inside a reply. A reader that answers at once has
  // nothing to stop.
  virtual void close() {}
};

}  // namespace corvane
