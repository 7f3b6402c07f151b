// An update's signature as the feed carries it, checked over a package; and
// the configured public key. The first byte says which and splits the rest.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/linux/net/minisign.h"

namespace {

// Key id 00 01 .. 07 and 32 zero bytes: never verifies, but passes parsing.
constexpr std::string_view kKey = "RWQAAQIDBAUGBwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text = corvane::fuzz::as_text(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    (void)corvane::parse_minisign_public_key(text);
    return 0;
  }
  // The signature is the text up to the first NUL byte, the package the rest.
  const size_t cut = text.find('\0');
  auto signature = corvane::parse_minisign_signature(text.substr(0, cut));
  if (!signature) return 0;
  auto key = corvane::parse_minisign_public_key(kKey);
  if (!key) __builtin_trap();
  corvane::MinisignCheck check(std::move(signature).value());
  if (cut != std::string_view::npos) check.update(text.substr(cut + 1));
  (void)check.finish(*key);
  return 0;
}
