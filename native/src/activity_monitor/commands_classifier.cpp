// The classifier's commands: a user's correction of a label, and the
// built-in rule catalogue.
#include <memory>

#include "activity_monitor/foreground_window.h"
#include "activity_monitor/monitor_commands.h"
#include "activity_monitor/retrain_thread.h"
#include "classifier/ml/model_store.h"
#include "classifier/rule_catalog.h"

namespace corvane {

// A correction names a window as the monitor saw it; the model cuts its texts
// to the same length.
static_assert(kMaxCorrectionTextUnits == MAX_WINDOW_TEXT_UNITS);

Result<std::string> record_correction(const MonitorHandle& state, const std::string& app_name,
                                      const std::string& window_title, const std::string& label) {
  struct Handles {
    std::shared_ptr<MlModel> model;
    std::shared_ptr<CachedClassifier> classifier;
  };
  // The lock is held only to pick up the shared model and its classifier;
  // the retrain runs without it, so polls and commands go on meanwhile.
  const Handles handles = state->read([](const MonitorState& s) {
    return Handles{s.ml_model, s.classifier_ml};
  });
  Status saved;
  run_on_retrain_thread([&] {
    // A correction that cannot be saved still retrains; the reply tells the
    // user it was not saved.
    saved = add_correction_and_retrain(*handles.model, app_name, window_title, label);
    clear_classification_cache(*handles.classifier);
  });
  if (!saved) return std::move(saved).take_error();
  return std::string("null");
}

std::string get_rule_catalog() { return write_rule_catalog(rule_catalog()); }

}  // namespace corvane
