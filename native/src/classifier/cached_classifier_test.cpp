#include "classifier/cached_classifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "classifier/fingerprint.h"
#include "classifier/ml/siphash.h"
#include "classifier/ml/training.h"
#include "classifier/rules_ml_classifier.h"
#include "text/lower.h"

namespace corvane {
namespace {

ClassificationInput base_input() {
  ClassificationInput in;
  in.app = "Code";
  in.title = "main.cpp - Corvane";
  in.host = "Example.com";
  in.employee_role = "Backend Developer";
  ProjectCtx project;
  project.name = "Payroll";
  in.projects.push_back(project);
  TaskCtx task;
  task.title = "Fix rounding";
  in.tasks.push_back(task);
  in.tenant_rules.push_back(TenantRule{"YouTube", "title", "idle"});
  return in;
}

TEST(Fingerprint, KeyPieces) {
  struct Case {
    const char* name;
    std::function<void(ClassificationInput&)> change;
    bool same;
  };
  const Case cases[] = {
      {"case of the texts the cascade folds",
       [](ClassificationInput& in) {
         in.app = "CODE";
         in.title = "MAIN.CPP - corvane";
         in.host = "example.COM";
         in.employee_role = "backend developer";
       },
       true},
      {"fields no classifier reads",
       [](ClassificationInput& in) {
         in.exe_path = "/usr/bin/code";
         in.department = "R&D";
         in.team = "Core";
         in.seniority = "senior";
         in.local_time = "10:00";
         in.weekday = "Monday";
         in.shift_hours = "09:00-17:00";
         in.active_incidents = {"Outage [P1]"};
         in.projects[0].id = "other";
         in.tasks[0].description = "more";
       },
       true},
      {"a carried digest of the same context",
       [](ClassificationInput& in) { in.context_digest = work_context_digest(in); }, true},
      {"a carried digest of another context",
       [](ClassificationInput& in) { in.context_digest = work_context_digest("", {}, {}, {}); },
       false},
      {"app", [](ClassificationInput& in) { in.app = "vim"; }, false},
      {"title", [](ClassificationInput& in) { in.title += "!"; }, false},
      {"host is not trimmed", [](ClassificationInput& in) { in.host += " "; }, false},
      {"role", [](ClassificationInput& in) { in.employee_role = "Designer"; }, false},
      {"project name", [](ClassificationInput& in) { in.projects[0].name = "Billing"; }, false},
      // The reasons quote these as received.
      {"case of a project name", [](ClassificationInput& in) { in.projects[0].name = "PAYROLL"; },
       false},
      {"case of a task title", [](ClassificationInput& in) { in.tasks[0].title = "fix ROUNDING"; },
       false},
      {"case of a rule pattern",
       [](ClassificationInput& in) { in.tenant_rules[0].pattern = "youtube"; }, false},
      {"one more project", [](ClassificationInput& in) { in.projects.push_back({}); }, false},
      {"task title", [](ClassificationInput& in) { in.tasks[0].title = "Other"; }, false},
      {"match type as received",
       [](ClassificationInput& in) { in.tenant_rules[0].match_type = "Title"; }, false},
      {"label as received", [](ClassificationInput& in) { in.tenant_rules[0].label = "Idle"; },
       false},
      {"text moved between pieces",
       [](ClassificationInput& in) {
         in.app = "Cod";
         in.title = "emain.cpp - Corvane";
       },
       false},
      {"text moved from the title to the role",
       [](ClassificationInput& in) {
         in.title = "main.cpp - ";
         in.employee_role = "CorvaneBackend Developer";
       },
       false},
      {"task moved to the projects",
       [](ClassificationInput& in) {
         in.projects.push_back({});
         in.projects.back().name = in.tasks[0].title;
         in.tasks.clear();
       },
       false},
      {"rule moved to a project",
       [](ClassificationInput& in) {
         in.tenant_rules.clear();
         in.projects.push_back({});
         in.projects.back().name = "YouTube";
       },
       false},
      {"a rule's three texts moved to the tasks",
       [](ClassificationInput& in) {
         for (const char* text : {"YouTube", "title", "idle"}) {
           in.tasks.push_back({});
           in.tasks.back().title = text;
         }
         in.tenant_rules.clear();
       },
       false},
  };
  const uint64_t base = classification_fingerprint(base_input());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassificationInput in = base_input();
    c.change(in);
    EXPECT_EQ(classification_fingerprint(in) == base, c.same);
  }
}

// The context's digest: SipHash-1-3 over the folded role and each list's
// length (8 bytes, little-endian) followed by its texts as received, every
// text closed by 0xFF. The key: SipHash-1-3 over the folded app, title and
// host, each closed by 0xFF, then the digest's 8 bytes.
TEST(Fingerprint, EqualsTheHashOfTheJoinedPieces) {
  ClassificationInput in = base_input();
  in.app = "";
  in.title = std::string(70, 'Q') + "mixed Case @[`{ " + std::string(130, 'z') + "END";
  in.host = "\xC3\x84PFEL.example";
  in.employee_role = "\xD0\x94\xD0\xB8\xD0\xB7\xD0\xB0\xD0\xB9\xD0\xBD\xD0\xB5\xD1\x80 UX";
  in.projects[0].name = "\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x95\xD0\x9A\xD0\xA2 ABCDEFGH";
  in.tasks.push_back({});
  in.tenant_rules.push_back(TenantRule{"X", "App", "Idle"});

  SipHasher13 context;
  auto piece = [](SipHasher13& h, std::string_view text) {
    h.write(text);
    h.write_byte(0xFF);
  };
  auto number = [](SipHasher13& h, uint64_t n) { h.write(&n, sizeof n); };
  piece(context, text::to_lower(in.employee_role));
  number(context, in.projects.size());
  for (const auto& p : in.projects) piece(context, p.name);
  number(context, in.tasks.size());
  for (const auto& t : in.tasks) piece(context, t.title);
  number(context, in.tenant_rules.size());
  for (const auto& r : in.tenant_rules) {
    piece(context, r.pattern);
    piece(context, r.match_type);
    piece(context, r.label);
  }
  const uint64_t digest = context.finish();
  EXPECT_EQ(work_context_digest(in), digest);

  SipHasher13 key;
  piece(key, text::to_lower(in.app));
  piece(key, text::to_lower(in.title));
  piece(key, text::to_lower(in.host));
  number(key, digest);
  EXPECT_EQ(classification_fingerprint(in), key.finish());
}

TEST(Fingerprint, ContextDigestOfTheStoredContextEqualsTheInputs) {
  WorkContext context;
  context.employee_role = "Backend Developer";
  context.projects = base_input().projects;
  context.tasks = base_input().tasks;
  context.tenant_rules = base_input().tenant_rules;
  context.department = "R&D";  // read by no classifier
  EXPECT_EQ(work_context_digest(context), work_context_digest(base_input()));
}

// Answers with a scripted confidence and counts its calls.
class ScriptedClassifier : public Classifier {
 public:
  ScriptedClassifier(std::atomic<int>& calls, float confidence)
      : calls_(calls), confidence_(confidence) {}
  ClassificationResult classify(const ClassificationInput& input) const override {
    ++calls_;
    if (on_classify) on_classify();
    return make_idle_result(confidence_, "rules:app", "app: " + input.app);
  }
  std::function<void()> on_classify;

 private:
  std::atomic<int>& calls_;
  float confidence_;
};

ClassificationInput app_window(const std::string& app) {
  ClassificationInput in;
  in.app = app;
  return in;
}

TEST(CachedClassifier, StoresPositiveAnswersAndWrapsTheSource) {
  std::atomic<int> calls = 0;
  CachedClassifier cached(std::make_unique<ScriptedClassifier>(calls, 0.9f));
  const ClassificationResult first = classify_cached(cached, app_window("vlc"));
  EXPECT_EQ(first.source, "rules:app");
  const ClassificationResult second = classify_cached(cached, app_window("VLC"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(second.source, "cache(rules:app)");
  EXPECT_EQ(second.label, first.label);
  EXPECT_EQ(second.reason, first.reason);
  EXPECT_EQ(second.confidence, first.confidence);
  // Served again: still wrapped once.
  EXPECT_EQ(classify_cached(cached, app_window("vlc")).source, "cache(rules:app)");
}

TEST(CachedClassifier, NeverStoresNothingMatched) {
  std::atomic<int> calls = 0;
  CachedClassifier cached(std::make_unique<ScriptedClassifier>(calls, 0.0f));
  classify_cached(cached, app_window("x"));
  classify_cached(cached, app_window("x"));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(cached.cached_entries(), 0u);
}

TEST(CachedClassifier, ClearMakesTheNextAnswerFresh) {
  std::atomic<int> calls = 0;
  CachedClassifier cached(std::make_unique<ScriptedClassifier>(calls, 0.9f));
  classify_cached(cached, app_window("x"));
  clear_classification_cache(cached);
  EXPECT_EQ(cached.cached_entries(), 0u);
  EXPECT_EQ(classify_cached(cached, app_window("x")).source, "rules:app");
  EXPECT_EQ(calls, 2);
}

TEST(CachedClassifier, FullCacheEvictsTheLeastRecentlyUsed) {
  std::atomic<int> calls = 0;
  CachedClassifier cached(std::make_unique<ScriptedClassifier>(calls, 0.9f));
  for (size_t i = 0; i < CACHE_CAPACITY; ++i)
    classify_cached(cached, app_window(std::to_string(i)));
  ASSERT_EQ(cached.cached_entries(), CACHE_CAPACITY);
  // Window 0 is looked up again, so window 1 is now the oldest.
  EXPECT_EQ(classify_cached(cached, app_window("0")).source, "cache(rules:app)");
  classify_cached(cached, app_window("new"));
  EXPECT_EQ(cached.cached_entries(), CACHE_CAPACITY);
  const int before = calls;
  EXPECT_EQ(classify_cached(cached, app_window("0")).source, "cache(rules:app)");
  EXPECT_EQ(classify_cached(cached, app_window("2")).source, "cache(rules:app)");
  EXPECT_EQ(classify_cached(cached, app_window("1")).source, "rules:app");
  EXPECT_EQ(calls, before + 1);
}

TEST(CachedClassifier, InnerRunsWithoutTheCacheLock) {
  std::atomic<int> calls = 0;
  auto inner = std::make_unique<ScriptedClassifier>(calls, 0.9f);
  ScriptedClassifier* raw = inner.get();
  CachedClassifier cached(std::move(inner));
  // Taking the cache lock from inside the inner classifier would deadlock if
  // the front still held it.
  raw->on_classify = [&] { EXPECT_EQ(cached.cached_entries(), 0u); };
  classify_cached(cached, app_window("x"));
  EXPECT_EQ(cached.cached_entries(), 1u);
}

class RulesThenModel : public ::testing::Test {
 protected:
  // All weights zero: the model always says productive, 0.55, "ml p=0.50".
  std::shared_ptr<MlModel> model_ =
      std::make_shared<MlModel>(std::nullopt, std::nullopt, ModelWeights{}, std::vector<Sample>{});
  RulesMlClassifier classifier_{builtin_rule_sets(), model_};
};

TEST_F(RulesThenModel, Combination) {
  struct Case {
    const char* name;
    ClassificationInput input;
    ClassificationResult want;
  };
  ClassificationInput project_only;
  project_only.title = "payroll sheet";
  project_only.projects.push_back({});
  project_only.projects.back().name = "Payroll";
  ClassificationInput project_and_role = project_only;
  project_and_role.title = "payroll designer";
  project_and_role.employee_role = "Designer";
  ClassificationInput role_only;
  role_only.title = "designer";
  role_only.employee_role = "Designer";
  ClassificationInput nothing;
  ClassificationInput idle_app;
  idle_app.app = "vlc";

  const Case cases[] = {
      {"sure rules never ask the model", idle_app, make_idle_result(0.9f, "rules:app", "app: vlc")},
      {"exactly 0.7 is sure", project_and_role,
       make_productive_result(0.7f, "rules:context", "project: Payroll + role: designer")},
      {"unsure rules give way to an at-least-as-confident model", project_only,
       make_productive_result(0.55f, "rules+ml", "project: Payroll | ml p=0.50")},
      {"a role word alone too", role_only,
       make_productive_result(0.55f, "rules+ml", "role: designer | ml p=0.50")},
      {"no rule at all: the model's own answer", nothing,
       make_productive_result(0.55f, "ml", "ml p=0.50")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassificationResult got = classifier_.classify(c.input);
    EXPECT_EQ(got.label, c.want.label);
    EXPECT_EQ(got.source, c.want.source);
    EXPECT_EQ(got.reason, c.want.reason);
    EXPECT_FLOAT_EQ(got.confidence, c.want.confidence);
  }
}

TEST_F(RulesThenModel, ModelLabelWinsTheMerge) {
  ModelWeights idle_leaning;
  idle_leaning.bias = -3.0f;
  model_->replace_weights(idle_leaning);
  ClassificationInput in;
  in.title = "payroll sheet";
  in.projects.push_back({});
  in.projects.back().name = "Payroll";
  const ClassificationResult got = classifier_.classify(in);
  EXPECT_EQ(got.label, "idle");
  EXPECT_EQ(got.source, "rules+ml");
  EXPECT_EQ(got.reason, "project: Payroll | ml p=0.05");
}

TEST_F(RulesThenModel, CachedAnswerHoldsOnlyForTheContextItWasGivenIn) {
  CachedClassifier cached(std::make_unique<RulesMlClassifier>(builtin_rule_sets(), model_));
  ClassificationInput base;
  base.title = "payroll sheet";
  base.projects.push_back({});
  base.projects.back().name = "Payroll";
  base.context_digest = work_context_digest(base);
  ASSERT_EQ(classify_cached(cached, base).reason, "project: Payroll | ml p=0.50");

  struct Case {
    const char* name;
    std::function<void(ClassificationInput&)> change;
    const char* want_source;
    const char* want_reason;
  };
  const Case cases[] = {
      {"unchanged context", [](ClassificationInput&) {}, "cache(rules+ml)",
       "project: Payroll | ml p=0.50"},
      {"the same context without a carried digest",
       [](ClassificationInput& in) { in.context_digest.reset(); }, "cache(rules+ml)",
       "project: Payroll | ml p=0.50"},
      {"project renamed", [](ClassificationInput& in) { in.projects[0].name = "Sheet"; },
       "rules+ml", "project: Sheet | ml p=0.50"},
      {"project name in other case",
       [](ClassificationInput& in) { in.projects[0].name = "PAYROLL"; }, "rules+ml",
       "project: PAYROLL | ml p=0.50"},
      {"role that the title names",
       [](ClassificationInput& in) { in.employee_role = "Payroll Clerk"; }, "rules:context",
       "project: Payroll + role: payroll"},
      {"company rule for the title",
       [](ClassificationInput& in) {
         in.tenant_rules.push_back({"Sheet", "title", "idle"});
       },
       "rules:tenant", "employer rule (title Sheet)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassificationInput in = base;
    c.change(in);
    if (in.context_digest) in.context_digest = work_context_digest(in);
    const ClassificationResult got = classify_cached(cached, in);
    EXPECT_EQ(got.source, c.want_source);
    EXPECT_EQ(got.reason, c.want_reason);
  }
}

TEST_F(RulesThenModel, CachedFrontServesUntilClearedAfterARetrain) {
  CachedClassifier cached(std::make_unique<RulesMlClassifier>(builtin_rule_sets(), model_));
  ClassificationInput in;
  in.app = "notepad";
  in.title = "Film night";
  EXPECT_EQ(classify_cached(cached, in).source, "ml");
  EXPECT_EQ(classify_cached(cached, in).source, "cache(ml)");
  model_->replace_weights(train_model({{"notepad", "Film night", 0.0f}}));
  EXPECT_EQ(classify_cached(cached, in).label, "productive");  // stale until cleared
  clear_classification_cache(cached);
  const ClassificationResult fresh = classify_cached(cached, in);
  EXPECT_EQ(fresh.source, "ml");
  EXPECT_EQ(fresh.label, "idle");
}

}  // namespace
}  // namespace corvane
