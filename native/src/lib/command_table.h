// The command table: every named command the front end may call, how it runs
// (inside the dispatcher's call on the UI thread, or as a task on a worker),
// how its task takes the monitor state's lock, and its argument keys in the
// order they are read. The table itself is constant data, safe from any
// thread; a body runs on the thread that its row's run mode gives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/result.h"
#include "work_context/app_ctx.h"
#include "work_context/declared_input.h"
#include "work_context/work_context.h"

namespace corvane {

struct CoreServices;

enum class RunMode { kAtOnce, kTask };

// How a task command takes the monitor state's lock. At-once commands never
// take it.
enum class LockMode { kNone, kRead, kWrite };

// How one argument is read from the JSON object of the call. The optional
// kinds read a missing key the same as null: none.
enum class ArgKind {
  kText,
  kOptionalText,
  kBool,
  kU32,
  kU64,
  kDeclaredInputs,
  kWorkContext,
  kOptionalAppCtx,
};

struct ArgSpec {
  std::string_view key;  // camelCase, as the front end sends it
  ArgKind kind;
};

// One read argument; which alternative follows from its ArgKind.
using ArgValue = std::variant<std::string, std::optional<std::string>, bool, uint32_t, uint64_t,
                              std::vector<DeclaredInput>, WorkContext, std::optional<AppCtx>>;

// The arguments of one call, in the order of the row's `args`.
using CommandArgs = std::vector<ArgValue>;

// A command's body: the reply as a complete JSON text, or the error text.
using CommandBody = Result<std::string> (*)(CoreServices& services, const CommandArgs& args);

struct CommandSpec {
  std::string_view name;
  RunMode run;
  LockMode lock;
  std::span<const ArgSpec> args;
  CommandBody body;  // null while the command is not available in this build
};

// All commands, in the table's order.
std::span<const CommandSpec> command_table();

// The row whose name is exactly `name` (no case folding, no trimming), or null.
const CommandSpec* find_command(std::string_view name);

// The names whose bodies are not part of this build; each answers
// kNotAvailable once its arguments have been read.
std::span<const std::string_view> commands_not_available();

inline constexpr std::string_view kNotAvailable = "not available in this build";

}  // namespace corvane
