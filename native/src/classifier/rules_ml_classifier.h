// The rules-then-model classifier: the rule cascade answers when it is sure
// (confidence 0.7 or more); otherwise the learned model is asked, and a
// model at least as confident as the rules carries the label. Holds a shared
// handle to the process's model, whose retrains it sees at once.
// `classify` is safe from any thread; it takes only the model's read lock.
#pragma once

#include <memory>

#include "classifier/classification.h"
#include "classifier/ml/ml_model.h"
#include "classifier/rule_catalog.h"

namespace corvane {

// Rules results from here up (company rules, programs, title fragments, a
// project with a role word) never go to the model.
inline constexpr float kRulesSureConfidence = 0.7f;

class RulesMlClassifier : public Classifier {
 public:
  RulesMlClassifier(BuiltinRuleSets sets, std::shared_ptr<const MlModel> model)
      : sets_(std::move(sets)), model_(std::move(model)) {}

  ClassificationResult classify(const ClassificationInput& input) const override;

 private:
  BuiltinRuleSets sets_;
  std::shared_ptr<const MlModel> model_;
};

ClassificationResult classify_rules_ml(const BuiltinRuleSets& sets, const MlModel& model,
                                       const ClassificationInput& input);

}  // namespace corvane
