#include "platform/linux/plugins/path_plugin.h"

#include <filesystem>

#include "platform/linux/plugins/plugin_args.h"

namespace corvane {
namespace {

Result<std::string> joined_path(const CommandCall& call) {
  const PluginArgs args(call, "path");
  auto parts = args.required<&json_read::text_list>("paths");
  if (!parts) return std::move(parts).take_error();
  if (parts->empty()) return make_error(args.error("paths", "at least one part is needed"));
  std::filesystem::path joined;
  for (const std::string& part : *parts) {
    if (part.find('\0') != std::string::npos) return make_error(args.error("paths", "a part holds a NUL byte"));
    joined /= part;
  }
  return json_reply(joined.string());
}

}  // namespace

Result<std::string> PathPlugin::resolve_directory(const CommandCall& call) const {
  const PluginArgs args(call, "path");
  auto directory = args.required<&json_read::u32>("directory");
  if (!directory) return std::move(directory).take_error();
  if (*directory != kTempDirectory) {
    return make_error(args.error("directory", "only the temporary folder (" + std::to_string(kTempDirectory) +
                                                  ") is resolved, not " + std::to_string(*directory)));
  }
  const std::filesystem::path temp = scope_.temp_dir();
  if (temp.empty()) return make_error("there is no private temporary folder");
  return json_reply(temp.string());
}

PluginSlot PathPlugin::slot() {
  PluginSlot slot{"path", {}, {}};
  slot.commands["resolve_directory"] = [this](CommandCall call) { call.respond(resolve_directory(call)); };
  slot.commands["join"] = [](CommandCall call) { call.respond(joined_path(call)); };
  return slot;
}

}  // namespace corvane
