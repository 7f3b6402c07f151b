// The artifact's vectors.i8 beside a good meta.json and tokenizer, and the
// similarities computed from them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "classifier/semantic/semantic_artifact.h"
#include "classifier/semantic/semantic_index.h"
#include "fuzz/artifact_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& dir = corvane::fuzz::artifact_dir();
  corvane::fuzz::write_file(dir / "vectors.i8", corvane::fuzz::as_text(data, size));
  const std::vector<std::filesystem::path> candidates{dir};
  const auto artifact = corvane::semantic::load_semantic_artifact_from(candidates);
  if (!artifact) return 0;
  const std::vector<corvane::semantic::SemanticEntry> entries = {
      {"p1", {"a b", "c"}}, {"p2", {"b"}}, {"p3", {"c c a"}}};
  const auto index = corvane::semantic::build_semantic_index(&*artifact, entries);
  if (!index) return 0;
  (void)corvane::semantic::semantic_similarity(&*artifact, *index, "a c", "p2");
  (void)corvane::semantic::rank_by_resemblance(&*artifact, *index, "b a");
  return 0;
}
