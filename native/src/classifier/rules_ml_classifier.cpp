#include "classifier/rules_ml_classifier.h"

#include <utility>

#include "classifier/rules_classifier.h"

namespace corvane {

ClassificationResult classify_rules_ml(const BuiltinRuleSets& sets, const MlModel& model,
                                       const ClassificationInput& input) {
  ClassificationResult rules = classify_rules(sets, input);
  if (rules.confidence >= kRulesSureConfidence) return rules;
  ClassificationResult ml = ml_predict(model, input);
  if (rules.confidence == 0.0f) return ml;
  if (ml.confidence < rules.confidence) return rules;
  return ClassificationResult{std::move(ml.label), "rules+ml", rules.reason + " | " + ml.reason,
                              ml.confidence};
}

ClassificationResult RulesMlClassifier::classify(const ClassificationInput& input) const {
  return classify_rules_ml(sets_, *model_, input);
}

}  // namespace corvane
