// The artifact's tokenizer.json, and encoding a few texts with what it builds.
#include <cstddef>
#include <cstdint>

#include "classifier/semantic/tokenizer.h"
#include "common/json_parse.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto definition = corvane::parse_json(corvane::fuzz::as_text(data, size));
  if (!definition) return 0;
  auto tokenizer = corvane::semantic::Tokenizer::from_json(*definition);
  if (!tokenizer) return 0;
  for (const char* text : {"", "Sprint board – Café planning", "a b c", "\xc3\xa9t\xc3\xa9 ,,, ??",
                           "UPPER lower 12:30 https://example.com/x?y=1"}) {
    (void)tokenizer->encode(text);
  }
  return 0;
}
