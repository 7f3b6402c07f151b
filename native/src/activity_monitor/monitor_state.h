// MonitorState: the one shared state of the activity monitor. It holds the
// work context the front end pushed last, the switches its commands set, the
// two classifiers and the learned model, the attribution engine and the
// loop's memory of its latest poll. Built once by the setup hook and kept in
// memory only.
//
// Thread rules: the state lives inside a SharedMonitorState, a readers-writer
// lock behind a reference-counted handle; every access goes through read()
// or write(), which hold the lock for the callback only. Inside the lock the
// classifiers' cache locks, the learned model's locks, the captured-address
// lock and the seen-places tally may be taken, never the other way round.
// The classifiers and the model guard themselves, so a handle copied out
// under the lock may be used after it is released.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

#include "activity_monitor/foreground_window.h"
#include "attribution/attribution_engine.h"
#include "classifier/cached_classifier.h"
#include "classifier/classification.h"
#include "classifier/ml/ml_model.h"
#include "work_context/work_context.h"

namespace corvane {

inline constexpr std::chrono::milliseconds DEFAULT_POLL_INTERVAL{5000};

// Attribution as the front end last switched it; unset counts as off.
enum class AttributionSwitch { unset, off, on };

struct MonitorState {
  WorkContext context;
  // `work_context_digest(context)`, the context's part of the classification
  // cache key; set with the context, worked out by the next poll when unset.
  std::optional<uint64_t> context_digest;
  std::string manual_state = "productive";
  AttributionEngine engine;
  std::optional<ClassificationResult> last_result;
  std::optional<std::string> last_timer_state;
  std::optional<ForegroundWindow> last_window;
  std::optional<std::string> last_node_key;
  // The node key of the latest poll at which attribution suggested or booked.
  std::optional<std::string> last_decision_node_key;
  std::chrono::milliseconds poll_interval = DEFAULT_POLL_INTERVAL;
  std::shared_ptr<CachedClassifier> classifier_ml;     // rules, then the learned model
  std::shared_ptr<CachedClassifier> classifier_rules;  // rules alone
  std::shared_ptr<MlModel> ml_model;                   // the model classifier_ml uses
  bool running = false;
  bool manual_mode = false;
  bool ml_enabled = true;
  bool break_override = false;
  AttributionSwitch attribution_enabled = AttributionSwitch::unset;
  // The generation of the loop that may poll. Each start of monitoring begins
  // a new one, so a loop still asleep from before a stop ends when it wakes
  // instead of polling beside the new loop.
  uint64_t loop_generation = 0;
};

// Loads the learned model from `model_folder` through `files` (training it
// when there is no usable file) and builds the state around it. Never fails.
MonitorState build_monitor_state(Files& files, const std::filesystem::path& model_folder);

// The same around a model that is already loaded.
MonitorState build_monitor_state_with_model(std::shared_ptr<MlModel> model);

class SharedMonitorState {
 public:
  explicit SharedMonitorState(MonitorState state) : state_(std::move(state)) {}
  SharedMonitorState(const SharedMonitorState&) = delete;
  SharedMonitorState& operator=(const SharedMonitorState&) = delete;

  // Runs fn(const MonitorState&) under the read lock and returns its result.
  template <typename Fn>
  decltype(auto) read(Fn&& fn) const {
    std::shared_lock lock(mutex_);
    return std::forward<Fn>(fn)(std::as_const(state_));
  }

  // Runs fn(MonitorState&) under the write lock and returns its result.
  template <typename Fn>
  decltype(auto) write(Fn&& fn) {
    std::unique_lock lock(mutex_);
    return std::forward<Fn>(fn)(state_);
  }

 private:
  mutable std::shared_mutex mutex_;
  MonitorState state_;
};

using MonitorHandle = std::shared_ptr<SharedMonitorState>;

MonitorHandle make_monitor_handle(MonitorState state);

}  // namespace corvane
