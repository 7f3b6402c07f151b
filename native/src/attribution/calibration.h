// Threshold calibration: the thresholds of booking and suggesting derived
// from the user's own workspace. It measures how well matching recognises
// each task from its own title (right answers), how high the best wrong
// answer scores (hard negatives) and how high generic task titles from no
// project of the user score (background), and keeps the shipped defaults
// where the data are too few or a value falls outside its band; when right
// and wrong answers do not separate it switches booking off. Runs under the
// engine's lock (the monitor state's write lock) and takes none of its own.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "attribution/calendar_date.h"
#include "attribution/calibration_state.h"
#include "attribution/vocabulary.h"
#include "work_context/work_context.h"

namespace corvane {

inline constexpr size_t MIN_CALIBRATION_REFERENCES = 12;
inline constexpr size_t CALIBRATION_SAMPLE_TARGET = 120;

// Typical task titles of common kinds of projects; text that belongs to no
// project of the user. One title stands twice and counts twice.
extern const std::array<std::string_view, 64> BACKGROUND_REFERENCES;

struct CalibrationHooks {
  // Builds the semantic index; runs only with the AI layer on.
  SemanticIndexBuilder build_index = build_index_from_loaded_embeddings;
  // Receives the final note once; the engine hands it to the diagnostics
  // recorder, which writes it only while recording is on.
  std::function<void(std::string_view note)> record_note;
};

// The five score lists one calibration measures, in probe order.
struct CalibrationSamples {
  std::vector<float> positives;      // each sampled task's own score on its title
  std::vector<float> hard_negatives; // the best wrong answer on each sampled title
  std::vector<float> window_shares;  // explained_w of the own match on a browser-like title
  std::vector<float> title_shares;   // explained_t of the same
  std::vector<float> background;     // the best score on each generic reference title
};

// Runs the probes on a state whose entities and vocabulary are final.
CalibrationSamples measure_references(const CalibrationState& state, CalendarDate today);

// Sorts the samples and sets the thresholds, counts and note of `state`
// (which must hold at least the minimum number of entities).
void derive_thresholds(CalibrationSamples samples, CalibrationState& state);

CalibrationState calibrate_thresholds(std::span<const TaskCtx> tasks, std::span<const ProjectCtx> projects,
                                      CalendarDate today, bool ai_layer,
                                      const CalibrationHooks& hooks = {});

// The element at min(round(q (n - 1)), n - 1) of an ascending list, rounding
// half away from zero; 0.0 for an empty list.
float quantile(const std::vector<float>& sorted, double q);

}  // namespace corvane
