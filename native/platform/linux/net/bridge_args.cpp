#include "platform/linux/net/bridge_args.h"

#include "common/json_read.h"
#include "lib/command_args.h"

namespace corvane::bridge_args {

std::string invalid(std::string_view key, std::string_view command, std::string_view message) {
  return invalid_args_error(command, key, message);
}

Result<std::string> text(const nlohmann::json& args, std::string_view key, std::string_view command) {
  auto it = args.find(key);
  if (it == args.end()) return make_error(invalid(key, command, json_read::missing_field(std::string(key))));
  auto got = json_read::text(*it);
  if (!got) return make_error(invalid(key, command, got.error()));
  return got;
}

Result<uint64_t> id(const nlohmann::json& args, std::string_view key, std::string_view command) {
  auto it = args.find(key);
  if (it == args.end()) return make_error(invalid(key, command, json_read::missing_field(std::string(key))));
  auto got = json_read::u64(*it);
  if (!got) return make_error(invalid(key, command, got.error()));
  return got;
}

Result<std::optional<uint64_t>> optional_count(const nlohmann::json& args, std::string_view key,
                                               std::string_view command) {
  auto it = args.find(key);
  if (it == args.end() || it->is_null()) return std::optional<uint64_t>();
  auto got = json_read::u64(*it);
  if (!got) return make_error(invalid(key, command, got.error()));
  return std::optional<uint64_t>(*got);
}

}  // namespace corvane::bridge_args
