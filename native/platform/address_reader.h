// AddressReader: the address that a browser window shows in its address bar,
// read through the platform's accessibility services. A read may be slow, so
// only the address-capture thread calls it; none when nothing can be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class AddressReader {
 public:
  virtual ~AddressReader() = default;

  virtual std::optional<std::string> read_address(uint64_t window_handle) = 0;
};

}  // namespace corvane
