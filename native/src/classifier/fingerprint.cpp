#include "classifier/fingerprint.h"

#include <string>
#include <string_view>

#include "classifier/ml/siphash.h"
#include "text/lower.h"

namespace corvane {
namespace {

class PieceHasher {
 public:
  PieceHasher() { scratch_.reserve(256); }

  void lower(std::string_view text) {
    scratch_.clear();
    text::append_lower(text, scratch_);
    as_is(scratch_);
  }

  void as_is(std::string_view text) {
    hasher_.write(text);
    hasher_.write_byte(0xFF);
  }

  uint64_t finish() const { return hasher_.finish(); }

 private:
  SipHasher13 hasher_;
  std::string scratch_;
};

}  // namespace

uint64_t classification_fingerprint(const ClassificationInput& input) {
  PieceHasher h;
  h.lower(input.app);
  h.lower(input.title);
  h.lower(input.host);
  h.lower(input.employee_role);
  for (const ProjectCtx& project : input.projects) h.lower(project.name);
  for (const TaskCtx& task : input.tasks) h.lower(task.title);
  for (const TenantRule& rule : input.tenant_rules) {
    h.lower(rule.pattern);
    h.as_is(rule.match_type);
    h.as_is(rule.label);
  }
  return h.finish();
}

}  // namespace corvane
