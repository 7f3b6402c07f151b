// Reading the arguments of a plugin command and writing its reply. Argument
// errors use the shell's wording ("invalid args `key` for command `name`: ..."),
// naming the command as the front end called it. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/json_read.h"
#include "common/result.h"
#include "lib/command_args.h"
#include "lib/dispatcher.h"

namespace corvane {

// A finite JSON number (integer or floating point).
[[nodiscard]] Result<double> read_number(const nlohmann::json& v);

class PluginArgs {
 public:
  // `plugin` is the plugin's name; `call.name` the command's own name.
  PluginArgs(const CommandCall& call, std::string_view plugin)
      : args_(call.args), command_("plugin:" + std::string(plugin) + "|" + call.name) {}

  template <auto Reader>
  [[nodiscard]] Result<json_read::read_type<Reader>> required(std::string_view key) const {
    auto it = args_.find(key);
    if (it == args_.end()) return make_error(error(key, json_read::missing_field(std::string(key))));
    auto got = Reader(*it);
    if (!got) return make_error(error(key, got.error()));
    return std::move(got).value();
  }

  // A missing key and null both give none.
  template <auto Reader>
  [[nodiscard]] Result<std::optional<json_read::read_type<Reader>>> optional(std::string_view key) const {
    auto it = args_.find(key);
    if (it == args_.end() || it->is_null()) return std::optional<json_read::read_type<Reader>>{};
    auto got = Reader(*it);
    if (!got) return make_error(error(key, got.error()));
    return std::optional<json_read::read_type<Reader>>{std::move(got).value()};
  }

  // The error for a value that has the right type but is not acceptable.
  std::string error(std::string_view key, std::string_view message) const {
    return invalid_args_error(command_, key, message);
  }

  const std::string& command() const { return command_; }

 private:
  const nlohmann::json& args_;
  std::string command_;
};

// Reply texts.
inline std::string json_reply(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
inline const char* null_reply() { return "null"; }

}  // namespace corvane
