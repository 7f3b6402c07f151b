#include "classifier/ml/ml_model.h"

#include <cmath>
#include <cstdio>

#include "classifier/ml/features.h"
#include "classifier/ml/logistic.h"
#include "classifier/ml/training.h"

namespace corvane {

MlModel::MlModel(std::optional<std::filesystem::path> model_path,
                 std::optional<std::filesystem::path> corrections_path, ModelWeights weights,
                 std::vector<Sample> corrections, Files* files)
    : model_path_(std::move(model_path)),
      corrections_path_(std::move(corrections_path)),
      files_(files),
      weights_(std::move(weights)),
      corrections_(std::move(corrections)) {}

float MlModel::score(std::span<const uint32_t> slots) const {
  std::shared_lock lock(weights_mutex_);
  return model_score(weights_, slots);
}

ModelWeights MlModel::weights() const {
  std::shared_lock lock(weights_mutex_);
  return weights_;
}

void MlModel::replace_weights(ModelWeights weights) {
  std::unique_lock lock(weights_mutex_);
  weights_ = std::move(weights);
}

std::vector<Sample> MlModel::corrections() const {
  std::shared_lock lock(corrections_mutex_);
  return corrections_;
}

ClassificationResult ml_predict(const MlModel& model, std::string_view app,
                                std::string_view title) {
  const std::vector<uint32_t> slots = extract_features(app, title);
  const float z = model.score(slots);
  const float p = logistic(z);
  const float confidence = (std::fabs(p - 0.5f) * 2.0f) * 0.4f + 0.55f;
  char reason[32];
  std::snprintf(reason, sizeof reason, "ml p=%.2f", static_cast<double>(p));
  if (p >= 0.5f) return make_productive_result(confidence, "ml", reason);
  return make_idle_result(confidence, "ml", reason);
}

ClassificationResult ml_predict(const MlModel& model, const ClassificationInput& input) {
  return ml_predict(model, input.app, input.title);
}

}  // namespace corvane
