// Plain values of the learned model: its parameters and one labelled window.
// Copied freely; no behaviour of their own. Safe from any thread as values.
#pragma once

#include <string>
#include <vector>

#include "classifier/ml/features.h"

namespace corvane {

struct ModelWeights {
  std::vector<float> weights = std::vector<float>(FEATURE_DIM, 0.0f);  // one per slot
  float bias = 0.0f;

  bool operator==(const ModelWeights&) const = default;
};

// One labelled window: a seed sample or a user's correction.
struct Sample {
  std::string app;
  std::string title;
  float label = 0.0f;  // 1.0 productive, 0.0 idle

  bool operator==(const Sample&) const = default;
};

}  // namespace corvane
