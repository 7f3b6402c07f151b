#include "platform/linux/plugins.h"

#include "common/json_write.h"

namespace corvane {

Status register_plugins(PluginRegistry& registry, std::function<std::string()> version, UiPlugins& ui,
                        NetPlugins* net, std::function<void()> final_flush_done) {
  PluginSlot app{"app", {}, {}};
  app.commands["version"] = [version](CommandCall call) {
    std::string reply;
    append_json_string(reply, version());
    call.respond(std::move(reply));
  };
  if (final_flush_done) {
    app.commands["final_flush_done"] = [final_flush_done](CommandCall call) {
      call.respond(std::string("null"));
      final_flush_done();
    };
  }
  if (Status s = registry.add(std::move(app)); !s) return s;
  for (const char* name : {"window", "webview"}) {
    if (Status s = registry.add(*ui.slot_for(name)); !s) return s;
  }
  for (const char* name : kPluginOrder) {
    std::optional<PluginSlot> slot = ui.slot_for(name);
    if (!slot && net != nullptr) slot = net->slot_for(name);
    if (Status s = registry.add(slot ? std::move(*slot) : PluginSlot{name, {}, {}}); !s) return s;
  }
  if (net == nullptr) return {};
  return registry.add(*net->slot_for("resources"));
}

}  // namespace corvane
