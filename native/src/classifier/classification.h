// What every classifier of the activity classifier shares: the window and work
// context it is given (`ClassificationInput`), the answer it gives
// (`ClassificationResult`) and the one-operation `Classifier` interface.
// Results are plain values. A Classifier is shared by reference and `classify`
// may be called from any thread; it never fails and only ever answers
// "productive" or "idle".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "work_context/work_context.h"

namespace corvane {

struct ClassificationResult {
  std::string label;        // "productive" or "idle" from every classifier here
  std::string source;       // "rules:app", "ml", "rules+ml", "cache(rules:app)", ...
  std::string reason;       // human-readable evidence, e.g. "app: code"
  float confidence = 0.0f;  // 0.0 means nothing matched; never cached

  bool operator==(const ClassificationResult&) const = default;
};

ClassificationResult make_productive_result(float confidence, std::string source,
                                            std::string reason);
ClassificationResult make_idle_result(float confidence, std::string source, std::string reason);
// The no-rule answer: productive, "rules:none", "no rule match", 0.0.
ClassificationResult make_default_result();

struct ClassificationInput {
  std::string title;  // as the window reports it, not trimmed
  std::string app;    // file stem of the process image, own case
  std::string exe_path;
  std::string host;  // of the browser address last read for the window, or empty
  std::string employee_role;
  std::string department;
  std::string team;
  std::string seniority;
  std::string local_time;  // "%H:%M"
  std::string weekday;     // "%A"
  std::string shift_hours;
  std::vector<ProjectCtx> projects;
  std::vector<TaskCtx> tasks;
  std::vector<std::string> active_incidents;
  std::vector<TenantRule> tenant_rules;  // in the order received
  // `work_context_digest` of the role and the lists above, worked out once
  // per context by whoever keeps the context; unset, the cache key works it
  // out itself. Set it only from the same role and lists.
  std::optional<uint64_t> context_digest;
};

class Classifier {
 public:
  virtual ~Classifier() = default;
  virtual ClassificationResult classify(const ClassificationInput& input) const = 0;
};

}  // namespace corvane
