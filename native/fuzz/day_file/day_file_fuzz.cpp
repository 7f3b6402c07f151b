// A diagnostics day file, every line of it read back into a record.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "session_log/record_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<corvane::Record> records;
  corvane::append_session_records(corvane::fuzz::as_text(data, size), records);
  return 0;
}
