// The artifact's meta.json, loaded beside a good tokenizer and vectors.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "classifier/semantic/semantic_artifact.h"
#include "fuzz/artifact_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& dir = corvane::fuzz::artifact_dir();
  corvane::fuzz::write_file(dir / "meta.json", corvane::fuzz::as_text(data, size));
  const std::vector<std::filesystem::path> candidates{dir};
  (void)corvane::semantic::load_semantic_artifact_from(candidates);
  return 0;
}
