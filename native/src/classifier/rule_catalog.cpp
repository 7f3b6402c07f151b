#include "classifier/rule_catalog.h"

#include "classifier/catalog_tables.h"
#include "common/json_write.h"

namespace corvane {
namespace {

template <size_t N>
std::vector<std::string> copy_table(const std::array<std::string_view, N>& table) {
  return std::vector<std::string>(table.begin(), table.end());
}

template <size_t N>
std::unordered_set<std::string> set_of(const std::array<std::string_view, N>& table) {
  std::unordered_set<std::string> set;
  for (std::string_view entry : table) set.emplace(entry);
  return set;
}

}  // namespace

BuiltinRuleSets builtin_rule_sets() {
  return BuiltinRuleSets{set_of(PRODUCTIVE_APPS), set_of(IDLE_APPS)};
}

RuleCatalog rule_catalog() {
  return RuleCatalog{copy_table(PRODUCTIVE_APPS), copy_table(IDLE_APPS),
                     copy_table(PRODUCTIVE_TITLE_WORDS), copy_table(IDLE_TITLE_WORDS),
                     copy_table(BROWSERS)};
}

std::string write_rule_catalog(const RuleCatalog& catalog) {
  JsonWriter w;
  w.begin_object();
  w.key("productive_apps").string_array(catalog.productive_apps);
  w.key("idle_apps").string_array(catalog.idle_apps);
  w.key("productive_titles").string_array(catalog.productive_titles);
  w.key("idle_titles").string_array(catalog.idle_titles);
  w.key("browsers").string_array(catalog.browsers);
  w.end_object();
  return w.take();
}

}  // namespace corvane
