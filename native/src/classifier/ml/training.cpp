#include "classifier/ml/training.h"

#include "classifier/catalog_tables.h"
#include "classifier/ml/logistic.h"

namespace corvane {
namespace {

void add_sample(TrainingSet& set, std::string_view app, std::string_view title, float target) {
  const std::vector<uint32_t> slots = extract_features(app, title);
  set.slots.insert(set.slots.end(), slots.begin(), slots.end());
  set.begin.push_back(static_cast<uint32_t>(set.slots.size()));
  set.targets.push_back(target);
}

template <size_t N>
void add_apps(TrainingSet& set, const std::array<std::string_view, N>& table, float target) {
  for (std::string_view app : table) add_sample(set, app, "", target);
}

template <size_t N>
void add_titles(TrainingSet& set, const std::array<std::string_view, N>& table, float target) {
  for (std::string_view title : table) add_sample(set, "", title, target);
}

}  // namespace

TrainingSet build_training_set(const std::vector<Sample>& corrections) {
  TrainingSet set;
  set.begin.push_back(0);
  add_apps(set, PRODUCTIVE_APPS, 1.0f);
  add_apps(set, IDLE_APPS, 0.0f);
  add_titles(set, PRODUCTIVE_TITLE_WORDS, 1.0f);
  add_titles(set, IDLE_TITLE_WORDS, 0.0f);
  for (const SeedSample& seed : SEED_SAMPLES) add_sample(set, seed.app, seed.title, seed.label);
  // A target other than 0 or 1 has no meaning here, and one out of range
  // (infinity) would turn every weight it reaches into NaN.
  for (const Sample& c : corrections) {
    if (c.label == 1.0f || c.label == 0.0f) add_sample(set, c.app, c.title, c.label);
  }
  return set;
}

float model_score(const ModelWeights& model, std::span<const uint32_t> slots) {
  float z = model.bias;
  for (uint32_t s : slots) z += model.weights[s];
  return z;
}

ModelWeights train_model(const std::vector<Sample>& corrections) {
  const TrainingSet set = build_training_set(corrections);
  size_t pos = 0;
  for (float t : set.targets) pos += t >= 0.5f ? 1 : 0;
  size_t neg = set.size() - pos;
  if (pos == 0) pos = 1;
  if (neg == 0) neg = 1;
  // Each class carries half the total weight, however lopsided the samples.
  const float total = static_cast<float>(pos + neg);
  const float pos_weight = total / (2.0f * static_cast<float>(pos));
  const float neg_weight = total / (2.0f * static_cast<float>(neg));

  ModelWeights model;
  float* w = model.weights.data();
  for (int epoch = 0; epoch < kTrainingEpochs; ++epoch) {
    for (size_t i = 0; i < set.size(); ++i) {
      const std::span<const uint32_t> slots = set.slots_of(i);
      const float t = set.targets[i];
      const float p = logistic(model_score(model, slots));
      const float g = (p - t) * (t >= 0.5f ? pos_weight : neg_weight);
      for (uint32_t s : slots) w[s] = w[s] + (-kLearningRate) * (w[s] * kL2 + g);
      model.bias = model.bias + (-kLearningRate) * g;
    }
  }
  return model;
}

}  // namespace corvane
