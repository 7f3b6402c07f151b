// A call's arguments as the front end sends them, read by every command's row.
#include <cstddef>
#include <cstdint>

#include "common/json_parse.h"
#include "fuzz/fuzz_input.h"
#include "lib/command_args.h"
#include "lib/command_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto args = corvane::parse_json(corvane::fuzz::as_text(data, size));
  if (!args || !args->is_object()) return 0;
  for (const corvane::CommandSpec& command : corvane::command_table()) {
    (void)corvane::read_command_args(command, *args);
  }
  return 0;
}
