// What the address capture keeps of an address a browser shows: the
// lower-cased host, and the first path segment when it looks like a word.
// Anything that is not an http or https address gives neither; the whole
// address is never kept. Pure; safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct AddressParts {
  std::optional<std::string> host;
  std::optional<std::string> section;

  bool operator==(const AddressParts&) const = default;
};

AddressParts parse_browser_address(std::string_view address);

}  // namespace corvane
