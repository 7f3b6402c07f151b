// Run-time forms of the built-in tables: the two program sets the rule
// cascade looks names up in, and the `RuleCatalog` that the rules page of the
// front end shows beside the company's own rules. Each call builds fresh
// values; nothing here is shared or mutable. Safe from any thread.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace corvane {

struct BuiltinRuleSets {
  std::unordered_set<std::string> productive_set;  // PRODUCTIVE_APPS
  std::unordered_set<std::string> idle_set;        // IDLE_APPS
};

BuiltinRuleSets builtin_rule_sets();

struct RuleCatalog {
  std::vector<std::string> productive_apps;
  std::vector<std::string> idle_apps;
  std::vector<std::string> productive_titles;
  std::vector<std::string> idle_titles;
  std::vector<std::string> browsers;
};

RuleCatalog rule_catalog();

// One JSON object with the five lists, keys in field order. The command bridge
// sends it as the reply's text.
std::string write_rule_catalog(const RuleCatalog& catalog);

}  // namespace corvane
