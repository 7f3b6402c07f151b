// The release host's update feed, read as the updater reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "platform/linux/net/update_feed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)corvane::read_update_feed_text(corvane::fuzz::as_text(data, size), "1.26.0", "linux-x86_64");
  return 0;
}
