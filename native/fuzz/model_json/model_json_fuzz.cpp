// The learned model's file as read back at start-up.
#include <cstddef>
#include <cstdint>

#include "classifier/ml/model_files.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = corvane::read_model_file(corvane::fuzz::as_text(data, size));
  if (file) (void)corvane::model_weights_from_file(*file);
  return 0;
}
