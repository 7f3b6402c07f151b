// The text formats of model.json (the trained weights, sparse) and
// corrections.json (the user's corrections, oldest first): compact JSON
// writers and strict readers. Readers take an object's keys in any order,
// ignore unknown keys, accept the array of values in field order instead of
// the object, require every field and refuse a key given twice.
// Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classifier/ml/model_types.h"
#include "common/json_write.h"
#include "common/result.h"

namespace corvane {

inline constexpr uint32_t kModelFileVersion = 1;
// Far more than either file can need: a model of all 16384 slots writes some
// 400 KB, and 5000 corrections with texts at the window-text limit (511
// UTF-16 units each, every one escaped) some 31 MB. A larger file is refused
// by its size before any of it is read.
inline constexpr uint64_t kMaxModelFileBytes = 2u << 20;
inline constexpr uint64_t kMaxCorrectionsFileBytes = 32u << 20;
// Weights this small are noise from the L2 term; leaving them out keeps the
// file to a few hundred pairs.
inline constexpr float kSparseWeightThreshold = 0.00001f;

struct ModelFile {
  uint32_t version = 0;
  uint64_t dim = 0;
  float bias = 0.0f;
  std::vector<std::pair<uint32_t, float>> weights;  // [slot, weight], file order
};

// Every slot whose weight's magnitude exceeds the threshold, ascending.
std::vector<std::pair<uint32_t, float>> sparse_weights(const ModelWeights& model);

// The text of a model, or an error when it would not read back as the same
// model (a bias or weight that is not finite is written as null).
[[nodiscard]] Result<std::string> model_file_text(const ModelWeights& model);
std::string write_model_file(const ModelWeights& model);
// The bias and the weights must be finite: a number too large for a float
// makes the file invalid, like null. Builds no JSON tree and stops at the
// first wrong value, so that a damaged file is refused in milliseconds.
[[nodiscard]] Result<ModelFile> read_model_file(std::string_view text);

// The weights a file stands for: slots of FEATURE_DIM or more are skipped and
// a later pair for a slot wins.
ModelWeights model_weights_from_file(const ModelFile& file);

void write_sample(JsonWriter& w, const Sample& sample);
std::string write_samples(const std::vector<Sample>& samples);
[[nodiscard]] Result<Sample> read_sample(const nlohmann::json& v);
[[nodiscard]] Result<std::vector<Sample>> read_samples(std::string_view text);

// corrections.json as loaded: the sound corrections in file order, with the
// others (not a record of two texts and a label of exactly 0 or 1) skipped
// and counted. A text that is not JSON, not an array, or repeats a key of a
// record still fails whole. Builds no JSON tree, like read_model_file.
struct CorrectionsRead {
  std::vector<Sample> samples;
  size_t skipped = 0;
  std::string first_skipped;  // why the first skipped entry was skipped, with its position
};
[[nodiscard]] Result<CorrectionsRead> read_corrections(std::string_view text);

}  // namespace corvane
