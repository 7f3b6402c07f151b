#include "lib/command_args.h"

#include <utility>

#include "common/json_read.h"

namespace corvane {
namespace {

using json_read::Json;

// Wraps a reader's Result<T> as the ArgValue it stands for.
template <typename T>
Result<ArgValue> as_arg(Result<T> got) {
  if (!got) return std::move(got).take_error();
  return ArgValue{std::move(got).value()};
}

// `value` is null when the key is missing.
Result<ArgValue> read_arg(ArgKind kind, std::string_view key, const Json* value) {
  switch (kind) {
    case ArgKind::kOptionalText:
      if (value == nullptr) return ArgValue{std::optional<std::string>{}};
      return as_arg(json_read::optional_of<&json_read::text>(*value));
    case ArgKind::kOptionalAppCtx:
      if (value == nullptr) return ArgValue{std::optional<AppCtx>{}};
      return as_arg(read_optional_app_ctx(*value));
    default:
      break;
  }
  if (value == nullptr) return make_error(json_read::missing_field(std::string(key)));
  switch (kind) {
    case ArgKind::kText:
      return as_arg(json_read::text(*value));
    case ArgKind::kBool:
      return as_arg(json_read::boolean(*value));
    case ArgKind::kU32:
      return as_arg(json_read::u32(*value));
    case ArgKind::kU64:
      return as_arg(json_read::u64(*value));
    case ArgKind::kDeclaredInputs:
      return as_arg(read_declared_inputs(*value));
    case ArgKind::kWorkContext:
      return as_arg(read_work_context(*value));
    case ArgKind::kOptionalText:
    case ArgKind::kOptionalAppCtx:
      break;
  }
  return make_error("unknown argument kind");
}

}  // namespace

std::string invalid_args_error(std::string_view command, std::string_view key,
                               std::string_view message) {
  std::string out = "invalid args `";
  out.append(key).append("` for command `").append(command).append("`: ").append(message);
  return out;
}

Result<CommandArgs> read_command_args(const CommandSpec& command, const nlohmann::json& args) {
  CommandArgs out;
  out.reserve(command.args.size());
  for (const ArgSpec& arg : command.args) {
    const Json* value = nullptr;
    if (args.is_object()) {
      auto it = args.find(std::string(arg.key));
      if (it != args.end()) value = &*it;
    }
    Result<ArgValue> got = read_arg(arg.kind, arg.key, value);
    if (!got) return make_error(invalid_args_error(command.name, arg.key, got.error()));
    out.push_back(std::move(got).value());
  }
  return out;
}

}  // namespace corvane
