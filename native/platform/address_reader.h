// AddressReader: the address that a browser window shows in its address bar,
// read through the platform's accessibility services. A read may be slow, so
// only the address-capture thread calls it, and only from that one thread;
// none when nothing can be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/result.h"

namespace corvane {

class AddressReader {
 public:
  virtual ~AddressReader() = default;

  // Called once, on the thread that will read, before the first read. The
  // error names what could not be set up; nothing is read after it.
  virtual Status open() { return {}; }

  virtual std::optional<std::string> read_address(uint64_t window_handle) = 0;
};

}  // namespace corvane
