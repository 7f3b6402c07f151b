// The user's corrections file as read back at start-up.
#include <cstddef>
#include <cstdint>

#include "classifier/ml/model_files.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)corvane::read_samples(corvane::fuzz::as_text(data, size));
  return 0;
}
