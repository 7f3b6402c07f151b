// The capability set: which plugin commands the front end's windows may call.
// The program's own commands need no grant; a plugin command is allowed only
// when a capability whose window patterns match the calling window's label
// grants it. Built once at start-up, immutable afterwards, safe from any thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

struct Capability {
  std::string identifier;
  std::vector<std::string> window_patterns;  // "*" matches any run of characters
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> grants;  // plugin -> commands
  std::map<std::string, std::vector<std::string>, std::less<>> scope_entries;  // plugin -> entries
};

class CapabilitySet {
 public:
  CapabilitySet() = default;
  explicit CapabilitySet(std::vector<Capability> capabilities) : capabilities_(std::move(capabilities)) {}

  bool allows(std::string_view window_label, std::string_view plugin, std::string_view command) const;
  // True when some capability's window patterns match `window_label`: the
  // windows that may exist at all.
  bool names_window(std::string_view window_label) const;
  const std::vector<Capability>& capabilities() const { return capabilities_; }

 private:
  std::vector<Capability> capabilities_;
};

// Whole-label match of a window pattern; "*" stands for any run, "?" for one byte.
bool window_label_matches(std::string_view pattern, std::string_view label);

Result<CapabilitySet> parse_capabilities(const nlohmann::json& doc);

}  // namespace corvane
