// Training of the learned model: logistic regression over hashed features,
// 250 plain passes in a fixed order in single precision, so the same
// corrections give the same weights on every run (model.json is compared
// byte for byte). Pure; safe from any thread; allocates about 64 KiB of
// weights plus the samples' slot lists.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "classifier/ml/model_types.h"

namespace corvane {

inline constexpr int kTrainingEpochs = 250;
inline constexpr float kLearningRate = 0.3f;
inline constexpr float kL2 = 0.0001f;

// The samples a training visits, in order: the built-in program and title
// tables, the seed windows, then the corrections. Slots of all samples are
// kept in one flat list for locality; sample i owns slots[begin[i], begin[i+1]).
struct TrainingSet {
  std::vector<uint32_t> slots;
  std::vector<uint32_t> begin;  // size() == targets.size() + 1
  std::vector<float> targets;

  size_t size() const { return targets.size(); }
  std::span<const uint32_t> slots_of(size_t i) const {
    return std::span<const uint32_t>(slots).subspan(begin[i], begin[i + 1] - begin[i]);
  }
};

// Corrections whose label is not exactly 0 or 1 are left out.
TrainingSet build_training_set(const std::vector<Sample>& corrections);

// bias + the weights of the slots, added in slot order.
float model_score(const ModelWeights& model, std::span<const uint32_t> slots);

ModelWeights train_model(const std::vector<Sample>& corrections);

}  // namespace corvane
