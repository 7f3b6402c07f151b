// FakeAddressReader: answers the address it was last given (none at start)
// for whichever window is asked about, before read_address returns. Safe from
// any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/address_reader.h"

namespace corvane {

class FakeAddressReader final : public AddressReader {
 public:
  void read_address(uint64_t, AddressReply reply) override {
    std::optional<std::string> address;
    {
      std::lock_guard<std::mutex> guard(mu_);
      address = address_;
    }
    reply(std::move(address));
  }
  void set_address(std::optional<std::string> address) {
    std::lock_guard<std::mutex> guard(mu_);
    address_ = std::move(address);
  }

 private:
  std::mutex mu_;
  std::optional<std::string> address_;
};

}  // namespace corvane
