#include "activity_monitor/monitor_state.h"

#include "classifier/ml/model_store.h"
#include "classifier/rule_catalog.h"
#include "classifier/rules_classifier.h"
#include "classifier/rules_ml_classifier.h"

namespace corvane {

MonitorState build_monitor_state(Files& files, const std::filesystem::path& model_folder) {
  return build_monitor_state_with_model(load_ml_model(files, model_folder));
}

MonitorState build_monitor_state_with_model(std::shared_ptr<MlModel> model) {
  MonitorState state;
  // Each classifier gets its own rule sets and its own cache.
  state.classifier_ml = std::make_shared<CachedClassifier>(
      std::make_unique<RulesMlClassifier>(builtin_rule_sets(), model), CACHE_CAPACITY);
  state.classifier_rules = std::make_shared<CachedClassifier>(
      std::make_unique<RulesClassifier>(builtin_rule_sets()), CACHE_CAPACITY);
  state.ml_model = std::move(model);
  state.engine = new_attribution_engine();
  return state;
}

MonitorHandle make_monitor_handle(MonitorState state) {
  return std::make_shared<SharedMonitorState>(std::move(state));
}

}  // namespace corvane
