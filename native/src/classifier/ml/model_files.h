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

std::string write_model_file(const ModelWeights& model);
[[nodiscard]] Result<ModelFile> read_model_file(std::string_view text);

// The weights a file stands for: slots of FEATURE_DIM or more are skipped and
// a later pair for a slot wins.
ModelWeights model_weights_from_file(const ModelFile& file);

void write_sample(JsonWriter& w, const Sample& sample);
std::string write_samples(const std::vector<Sample>& samples);
[[nodiscard]] Result<Sample> read_sample(const nlohmann::json& v);
[[nodiscard]] Result<std::vector<Sample>> read_samples(std::string_view text);

}  // namespace corvane
