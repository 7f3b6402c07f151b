// The rules classifier: labels a window from fixed evidence. A company rule
// decides at once; otherwise the built-in program sets, the title fragment
// tables, the user's project and task names and the employee's role add up a
// productive and an idle score, and the larger one wins. Immutable after
// construction; `classify` is safe from any thread and takes no lock.
#pragma once

#include <string>
#include <string_view>

#include "classifier/classification.h"
#include "classifier/rule_catalog.h"

namespace corvane {

// Scores of the cascade. Kept below the cap so that only agreeing evidence
// reaches it, and above the rules-then-model gate (0.7) for everything that
// names the program or the page.
inline constexpr float kTenantRuleConfidence = 0.95f;
inline constexpr float kAppScore = 0.9f;
inline constexpr float kTitleFragmentScore = 0.72f;
inline constexpr float kWorkItemScore = 0.5f;
inline constexpr float kRoleScore = 0.2f;
inline constexpr float kRulesConfidenceCap = 0.97f;

// The cascade over the given program sets; never fails on any input.
ClassificationResult classify_rules(const BuiltinRuleSets& sets, const ClassificationInput& input);

// Joins evidence: the first part becomes the reason, later ones follow " + ".
void append_reason(std::string& reason, std::string_view part);

class RulesClassifier : public Classifier {
 public:
  explicit RulesClassifier(BuiltinRuleSets sets) : sets_(std::move(sets)) {}

  ClassificationResult classify(const ClassificationInput& input) const override {
    return classify_rules(sets_, input);
  }

 private:
  BuiltinRuleSets sets_;
};

}  // namespace corvane
