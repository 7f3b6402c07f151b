// A message from a page of our windows, and the reply that goes back to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz/fuzz_input.h"
#include "platform/linux/bridge_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = corvane::parse_bridge_message(corvane::fuzz::as_text(data, size));
  if (auto* refusal = std::get_if<corvane::BridgeRefusal>(&parsed)) {
    if (refusal->id) (void)corvane::bridge_reply_script(*refusal->id, corvane::make_error(refusal->message));
    return 0;
  }
  const auto& request = std::get<corvane::BridgeRequest>(parsed);
  (void)corvane::bridge_reply_script(request.id, request.args.dump());
  return 0;
}
