// The user's corrections file, read strictly and as the start-up reads it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "classifier/ml/model_files.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = corvane::fuzz::as_text(data, size);
  auto strict = corvane::read_samples(text);
  auto loaded = corvane::read_corrections(text);
  // What the strict reader takes whole, the start-up reader takes too, with
  // only the labels other than 0 and 1 left out.
  if (strict && !loaded) __builtin_trap();
  if (strict) {
    size_t sound = 0;
    for (const corvane::Sample& s : *strict) sound += s.label == 1.0f || s.label == 0.0f ? 1 : 0;
    if (loaded->samples.size() != sound) __builtin_trap();
  }
  return 0;
}
