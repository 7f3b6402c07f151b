#include "platform/linux/plugins.h"

#include "common/json_write.h"

namespace corvane {

Status register_plugins(PluginRegistry& registry, std::function<std::string()> version) {
  PluginSlot app{"app", {}, {}};
  app.commands["version"] = [version](CommandCall call) {
    std::string reply;
    append_json_string(reply, version());
    call.respond(std::move(reply));
  };
  if (Status s = registry.add(std::move(app)); !s) return s;
  for (const char* name : kPluginOrder) {
    if (Status s = registry.add(PluginSlot{name, {}, {}}); !s) return s;
  }
  return {};
}

}  // namespace corvane
