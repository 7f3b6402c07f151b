// A small workspace and helpers shared by the attribution tests: three
// projects with two tasks each, one word ("invoice") common to all three and
// every other title word carried by one task only. Calibration keeps the
// shipped thresholds on so few tasks, so the decisions below depend on the
// decision rules alone. Test code only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "attribution/attribution_engine.h"
#include "attribution/calendar_date.h"
#include "attribution/calibration.h"
#include "attribution/semantic_lookup.h"
#include "work_context/work_context.h"

namespace corvane::testing {

inline const CalendarDate kTestToday = make_date(2026, 3, 10);

inline TaskCtx task(std::string id, std::string title, std::string project_id) {
  TaskCtx t;
  t.id = std::move(id);
  t.title = std::move(title);
  t.project_id = std::move(project_id);
  return t;
}

inline ProjectCtx project(std::string id, std::string name,
                          std::optional<ProjectAttributionCtx> attribution = std::nullopt) {
  ProjectCtx p;
  p.id = std::move(id);
  p.name = std::move(name);
  p.attribution = std::move(attribution);
  return p;
}

inline AttributionSignal signal(std::string type, std::string value, std::string entity_id,
                                uint32_t confirmations) {
  return AttributionSignal{std::move(type), std::move(value), std::move(entity_id), std::nullopt,
                           confirmations};
}

// Apollo declares the host zq.io and the program Figma.
struct TestWorkspace {
  std::vector<ProjectCtx> projects = {
      project("p1", "Apollo", ProjectAttributionCtx{{"ZQ.io"}, {}, {"Figma"}}),
      project("p2", "Borealis"), project("p3", "Cascade")};
  std::vector<TaskCtx> tasks = {
      task("t1", "Invoice template redesign", "p1"), task("t2", "Checkout latency audit", "p1"),
      task("t3", "Invoice export pipeline", "p2"),   task("t4", "Warehouse sync", "p2"),
      task("t5", "Onboarding emails", "p3"),         task("t6", "Invoice reminders", "p3"),
  };

  CalibrationState state() const {
    return calibrate_thresholds(tasks, projects, kTestToday, false);
  }
};

// A semantic lookup that answers fixed values instead of reading embeddings:
// `similarity` for every project (none when unset), and `ranking` as given.
struct FakeSemantics {
  std::optional<float> similarity;
  std::vector<semantic::Resemblance> ranking;

  SemanticLookup lookup() const {
    SemanticLookup l;
    l.build_index = [](std::span<const semantic::SemanticEntry>) {
      return std::optional<semantic::SemanticIndex>(semantic::SemanticIndex{});
    };
    l.similarity = [s = similarity](const semantic::SemanticIndex&, std::string_view,
                                    std::string_view) { return s; };
    l.rank = [r = ranking](const semantic::SemanticIndex&, std::string_view) { return r; };
    return l;
  }
};

// The calibration with the AI layer on and an (empty) index, so that the
// decision consults the fake semantics.
inline CalibrationState with_semantic_index(CalibrationState state) {
  state.ai_layer = true;
  state.semantic_index = semantic::SemanticIndex{};
  return state;
}

// An engine on the test workspace with a scripted monotonic clock: `at`
// sets the time in seconds since the start, `poll` runs one active poll the
// way the monitor loop does and answers the poll's match fields.
struct EngineRun {
  static constexpr MonotonicMs kStart = 7'000'000;
  AttributionEngine engine = new_attribution_engine();
  MonotonicMs now = kStart;
  CalendarDate today = kTestToday;

  explicit EngineRun(const TestWorkspace& w = {}, const FakeSemantics& fake = {},
                     bool ai_layer = false) {
    engine.semantic = fake.lookup();
    set_semantic_enabled(engine, ai_layer);
    apply_work_context(engine, w.tasks, w.projects, today);
  }

  void at(int64_t secs) { now = kStart + secs * 1000; }

  MatchFields poll(std::string_view title, std::string_view host, std::string_view app,
                   bool dashboard = false) {
    attribute_foreground(engine, title, host, "", app, dashboard, today, now);
    track_dwell(engine, dashboard, now);
    return attribute_in_app_surface(engine, "productive", false, now);
  }

  void pin(std::string task_id) {
    apply_pinned_task(engine, task_id, std::nullopt, std::nullopt, std::nullopt, today, now);
  }
};

}  // namespace corvane::testing
