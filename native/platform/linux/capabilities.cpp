#include "platform/linux/capabilities.h"

#include "platform/linux/config_reader.h"

namespace corvane {

bool window_label_matches(std::string_view pattern, std::string_view label) {
  // Iterative glob with one back-tracking point: enough for label patterns.
  size_t p = 0, l = 0, star = std::string_view::npos, resume = 0;
  while (l < label.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == label[l])) {
      ++p;
      ++l;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = l;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      l = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool CapabilitySet::allows(std::string_view window_label, std::string_view plugin,
                           std::string_view command) const {
  for (const Capability& c : capabilities_) {
    bool window_matches = false;
    for (const std::string& pattern : c.window_patterns) {
      if (window_label_matches(pattern, window_label)) {
        window_matches = true;
        break;
      }
    }
    if (!window_matches) continue;
    auto granted = c.grants.find(plugin);
    if (granted != c.grants.end() && granted->second.count(command) != 0) return true;
  }
  return false;
}

bool CapabilitySet::names_window(std::string_view window_label) const {
  for (const Capability& c : capabilities_) {
    for (const std::string& pattern : c.window_patterns) {
      if (window_label_matches(pattern, window_label)) return true;
    }
  }
  return false;
}

Result<CapabilitySet> parse_capabilities(const nlohmann::json& doc) {
  using namespace config_reader;
  auto list = member(doc, "", "capabilities");
  if (!list) return std::move(list).take_error();
  if (!(*list)->is_array()) return make_error("`capabilities` must be a list");
  std::vector<Capability> out;
  for (size_t i = 0; i < (*list)->size(); ++i) {
    const Json& c = (**list)[i];
    const std::string where = "capabilities[" + std::to_string(i) + "]";
    Capability cap;
    auto id = text(c, where, "identifier");
    if (!id) return std::move(id).take_error();
    cap.identifier = *id;
    auto windows = texts(c, where, "windows");
    if (!windows) return std::move(windows).take_error();
    cap.window_patterns = *windows;
    auto grants = member(c, where, "grants");
    if (!grants) return std::move(grants).take_error();
    if (!(*grants)->is_object()) return make_error("`" + where + ".grants` must be an object");
    for (const auto& [plugin, commands] : (*grants)->items()) {
      auto names = texts(**grants, where + ".grants", plugin);
      if (!names) return std::move(names).take_error();
      cap.grants[plugin].insert(names->begin(), names->end());
    }
    if (c.contains("scope_entries")) {
      const Json& scopes = c.at("scope_entries");
      if (!scopes.is_object()) return make_error("`" + where + ".scope_entries` must be an object");
      for (const auto& [plugin, entries] : scopes.items()) {
        auto names = texts(scopes, where + ".scope_entries", plugin);
        if (!names) return std::move(names).take_error();
        cap.scope_entries[plugin] = *names;
      }
    }
    out.push_back(std::move(cap));
  }
  return CapabilitySet(std::move(out));
}

}  // namespace corvane
