#include "platform/linux/plugin_registry.h"

namespace corvane {

std::optional<PluginCommandName> split_plugin_command(std::string_view name) {
  constexpr std::string_view kPrefix = "plugin:";
  if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const std::string_view rest = name.substr(kPrefix.size());
  const size_t bar = rest.find('|');
  if (bar == std::string_view::npos || bar == 0 || bar + 1 == rest.size()) return std::nullopt;
  return PluginCommandName{std::string(rest.substr(0, bar)), std::string(rest.substr(bar + 1))};
}

Status PluginRegistry::add(PluginSlot slot) {
  for (const PluginSlot& s : slots_) {
    if (s.name == slot.name) return make_error("plugin " + slot.name + " is registered twice");
  }
  slots_.push_back(std::move(slot));
  return {};
}

bool PluginRegistry::invoke(CommandCall call) const {
  const auto name = split_plugin_command(call.name);
  if (!name) return false;
  for (const PluginSlot& s : slots_) {
    if (s.name != name->plugin) continue;
    auto command = s.commands.find(name->command);
    if (command == s.commands.end()) return false;
    call.name = name->command;
    command->second(std::move(call));
    return true;
  }
  return false;
}

std::vector<std::string> PluginRegistry::page_scripts() const {
  std::vector<std::string> out;
  for (const PluginSlot& s : slots_) {
    if (!s.page_script.empty()) out.push_back(s.page_script);
  }
  return out;
}

std::vector<std::string> PluginRegistry::names() const {
  std::vector<std::string> out;
  for (const PluginSlot& s : slots_) out.push_back(s.name);
  return out;
}

}  // namespace corvane
