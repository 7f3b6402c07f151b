// The artifact's tokenizer.json, and encoding a few texts with what it builds.
#include <cstddef>
#include <cstdint>

#include "classifier/semantic/tokenizer.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tokenizer = corvane::semantic::Tokenizer::parse(corvane::fuzz::as_text(data, size));
  if (!tokenizer) return 0;
  for (const char* text : {"", "Sprint board – Café planning", "a b c", "\xc3\xa9t\xc3\xa9 ,,, ??",
                           "UPPER lower 12:30 https://example.com/x?y=1"}) {
    (void)tokenizer->encode(text);
  }
  return 0;
}
