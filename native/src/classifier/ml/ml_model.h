// The process's one learned model: its weights, the user's corrections and
// where and through which files both are saved. Shared by reference counting between the monitor
// state and the rules-then-model classifier. Thread rules: predictions take
// the weights' read lock only for the score; a retrain swaps whole weights
// under the write lock, so a reader sees the old or the new model, never a
// mix. Corrections have their own lock. Retrains are serialised by
// `retrain_lock()` so that the last correction's model is the one kept.
// No lock of this object is ever held while a classifier's cache lock is.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "classifier/classification.h"
#include "classifier/ml/model_types.h"
#include "platform/files.h"

namespace corvane {

// At most this many corrections are kept (the newest), in memory and on disk.
inline constexpr size_t MAX_CORRECTIONS = 5000;
// A correction names a window the monitor saw, whose title and program it
// cuts to this many UTF-16 units; longer texts are cut to it as well, which
// keeps corrections.json within the size it is read at.
inline constexpr size_t kMaxCorrectionTextUnits = 511;

class MlModel {
 public:
  // Without paths or files the model is never saved and corrections live in
  // memory. `files` must outlive the model.
  MlModel(std::optional<std::filesystem::path> model_path,
          std::optional<std::filesystem::path> corrections_path, ModelWeights weights,
          std::vector<Sample> corrections, Files* files = nullptr);

  MlModel(const MlModel&) = delete;
  MlModel& operator=(const MlModel&) = delete;

  const std::optional<std::filesystem::path>& model_path() const { return model_path_; }
  const std::optional<std::filesystem::path>& corrections_path() const { return corrections_path_; }
  Files* files() const { return files_; }

  // bias + weights of the slots, under the weights' read lock.
  float score(std::span<const uint32_t> slots) const;

  ModelWeights weights() const;
  void replace_weights(ModelWeights weights);

  std::vector<Sample> corrections() const;

  // Runs fn(std::vector<Sample>&) under the corrections' write lock and
  // returns what it returns.
  template <typename Fn>
  auto update_corrections(Fn&& fn) {
    std::unique_lock lock(corrections_mutex_);
    return fn(corrections_);
  }

  std::unique_lock<std::mutex> retrain_lock() { return std::unique_lock(retrain_mutex_); }

 private:
  const std::optional<std::filesystem::path> model_path_;
  const std::optional<std::filesystem::path> corrections_path_;
  Files* const files_;
  mutable std::shared_mutex weights_mutex_;
  ModelWeights weights_;
  mutable std::shared_mutex corrections_mutex_;
  std::vector<Sample> corrections_;
  std::mutex retrain_mutex_;
};

// Confidence runs from 0.55 (p = 0.5) to 0.95 (p at 0 or 1); reads only the
// input's `app` and `title`.
ClassificationResult ml_predict(const MlModel& model, const ClassificationInput& input);
ClassificationResult ml_predict(const MlModel& model, std::string_view app, std::string_view title);

}  // namespace corvane
