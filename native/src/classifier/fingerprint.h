// The key of the classification cache: SipHash-1-3 over everything the rule
// cascade and the model read of an input, each text piece closed by a 0xFF
// byte (a byte UTF-8 never contains) so that moving text from one piece to
// the next changes the key. It has two parts. The work context's part (role,
// projects, tasks, company rules) changes only with the context, so it is
// digested once per context and the digest carried with the input; each
// lookup hashes only the window's app, title and host, case-folded as the
// cascade folds them, followed by that digest. The learned model's state is
// not part of the key, which is why a retrain empties the cache.
// Pure; safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "classifier/classification.h"
#include "work_context/work_context.h"

namespace corvane {

// The role is folded (the cascade compares and reports it in lower case);
// each list is preceded by its length, so an item moved from one list to
// another changes the digest; project names, task titles and company rules
// are taken as received, since the cascade's reasons quote them.
uint64_t work_context_digest(std::string_view employee_role, std::span<const ProjectCtx> projects,
                             std::span<const TaskCtx> tasks,
                             std::span<const TenantRule> tenant_rules);
uint64_t work_context_digest(const WorkContext& context);
uint64_t work_context_digest(const ClassificationInput& input);

// Uses the input's `context_digest` when set, else works it out.
uint64_t classification_fingerprint(const ClassificationInput& input);

}  // namespace corvane
