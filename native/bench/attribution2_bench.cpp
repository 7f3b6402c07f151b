// Costs of the attribution engine's decision on every active poll, on a
// synthetic workspace of 50 projects and 400 tasks shaped like real ones
// (titles of about four words, descriptions of about twenty, keywords,
// milestones, declared hosts, confirmed signals): one `decide_attribution`
// and one whole `attribute_foreground` with the match fields read back, for
// a browser page and a program window, naming a task or naming none, without
// and with the semantic channel on the shipped embeddings. Both run under
// the monitor's write lock; the goal is under 300 us at the median.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "attribution/attribution_engine.h"
#include "attribution/calibration.h"
#include "attribution/decision_core.h"
#include "classifier/semantic/semantic_artifact.h"
#include "classifier/semantic/semantic_index.h"

namespace corvane {
namespace {

const CalendarDate kToday = make_date(2026, 3, 10);
constexpr size_t kTasks = 400;
constexpr size_t kProjects = 50;

const semantic::SemanticArtifact& artifact() {
  static const std::optional<semantic::SemanticArtifact> loaded = [] {
    std::vector<std::filesystem::path> candidates;
    if (const auto dir = semantic::source_tree_embeddings_dir()) candidates.push_back(*dir);
    return semantic::load_semantic_artifact_from(candidates);
  }();
  if (!loaded) {
    std::fprintf(stderr, "the shipped artifact did not load\n");
    std::abort();
  }
  return *loaded;
}

// The engine's queries over the shipped artifact, without the process-wide cell.
SemanticLookup shipped_lookup() {
  const semantic::SemanticArtifact* a = &artifact();
  SemanticLookup l;
  l.build_index = [a](std::span<const semantic::SemanticEntry> groups) {
    return semantic::build_semantic_index(a, groups);
  };
  l.similarity = [a](const semantic::SemanticIndex& index, std::string_view text,
                     std::string_view key) {
    return semantic::semantic_similarity(a, index, text, key);
  };
  l.rank = [a](const semantic::SemanticIndex& index, std::string_view text) {
    return semantic::rank_by_resemblance(a, index, text);
  };
  return l;
}

// Work words and pronounceable ones, so that some words are prefixes or
// inflections of others, as in real vocabularies.
std::vector<std::string> word_pool(size_t n, std::mt19937& rng) {
  static const char* work[] = {"invoice",  "payment",  "budget",    "report",   "login",
                               "backend",  "database", "release",   "logo",     "mockup",
                               "ticket",   "customer", "meeting",   "contract", "payroll",
                               "campaign", "website",  "dashboard", "metrics",  "server"};
  static const char* syllables[] = {"ka",   "lo",   "mer", "tin", "sa",  "vor", "den",
                                    "pri",  "qua",  "ro",  "ble", "ter", "ing", "ex",
                                    "port", "sync", "lan", "dis", "cor", "ve"};
  std::vector<std::string> pool(std::begin(work), std::end(work));
  while (pool.size() < n) {
    std::string w;
    const size_t parts = 2 + rng() % 3;
    for (size_t i = 0; i < parts; ++i) w += syllables[rng() % 20];
    pool.push_back(w);
  }
  return pool;
}

struct Workspace {
  std::vector<ProjectCtx> projects;
  std::vector<TaskCtx> tasks;
  std::vector<AttributionSignal> signals;
};

Workspace workspace() {
  std::mt19937 rng(7);
  const std::vector<std::string> pool = word_pool(3000, rng);
  const auto words = [&](size_t n, size_t bias) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
      // Each project leans on its own slice of the pool; some words are everyone's.
      const size_t k = rng() % 4 == 0 ? rng() % 60 : (bias * 50 + rng() % 300) % pool.size();
      s += pool[k] + " ";
    }
    return s;
  };
  Workspace w;
  for (size_t p = 0; p < kProjects; ++p) {
    ProjectCtx project;
    project.id = "project-" + std::to_string(p);
    project.name = words(2, p);
    project.attribution =
        ProjectAttributionCtx{{"p" + std::to_string(p) + ".example.com"}, {words(1, p)}, {}};
    w.projects.push_back(project);
  }
  for (size_t t = 0; t < kTasks; ++t) {
    const size_t p = t % kProjects;
    TaskCtx task;
    task.id = "task-" + std::to_string(t);
    task.project_id = w.projects[p].id;
    task.title = words(3 + rng() % 3, p);
    task.description = words(15 + rng() % 10, p);
    task.milestone_name = "Milestone " + words(1, p);
    task.attribution_keywords = std::vector<std::string>{words(1, p)};
    task.in_progress = t % 7 == 0;
    task.due_date = t % 5 == 0 ? "2026-03-12" : "2026-06-30";
    w.tasks.push_back(task);
  }
  for (size_t i = 0; i < 20; ++i) {
    w.signals.push_back(
        {i % 2 ? "app" : "domain", "place" + std::to_string(i) + (i % 2 ? "" : ".example.org"),
         "task-" + std::to_string(i * 13), std::nullopt, static_cast<uint32_t>(1 + i % 4)});
  }
  return w;
}

struct Window {
  std::string title, host, exe;
};

// bench.range(0): a browser page (1) or a program (0); range(1): naming a task (1) or none (0).
Window window(const Workspace& w, const benchmark::State& bench) {
  const bool browser = bench.range(0) != 0;
  const bool hit = bench.range(1) != 0;
  const std::string words =
      hit ? w.tasks[kTasks / 2].title : "Quarterly weather outlook and travel plans";
  if (browser) return {words + "· Tracker - Google Chrome", "tracker.example.com", "chrome.exe"};
  return {words + " - notes.txt - Visual Studio Code", "", "code"};
}

void BM_DecideAttribution(benchmark::State& bench) {
  const Workspace w = workspace();
  const bool semantic = bench.range(2) != 0;
  const SemanticLookup lookup = semantic ? shipped_lookup() : SemanticLookup{};
  CalibrationHooks hooks;
  hooks.build_index = lookup.build_index;
  const CalibrationState state = calibrate_thresholds(w.tasks, w.projects, kToday, semantic, hooks);
  const Window win = window(w, bench);
  size_t outcome = 0;
  for (auto _ : bench) {
    DecisionEvidence evidence;
    const AttributionDecision d = decide_attribution(state, win.title, win.host, "board", win.exe,
                                                     kToday, w.signals, evidence, lookup);
    outcome = d.index();
    benchmark::DoNotOptimize(evidence.score);
  }
  static const char* kOutcomes[] = {"silent", "book", "suggest"};
  bench.SetLabel(kOutcomes[outcome]);
}
BENCHMARK(BM_DecideAttribution)
    ->ArgsProduct({{1, 0}, {1, 0}, {0, 1}})
    ->ArgNames({"browser", "hit", "semantic"})
    ->Unit(benchmark::kMicrosecond);

// One active poll: the per-poll pipeline and the record's match fields, with
// the clock moving 5 s per poll as in the monitor loop.
void BM_AttributeForeground(benchmark::State& bench) {
  const Workspace w = workspace();
  const bool semantic = bench.range(2) != 0;
  AttributionEngine engine = new_attribution_engine();
  engine.semantic = semantic ? shipped_lookup() : SemanticLookup{};
  set_semantic_enabled(engine, semantic);
  apply_work_context(engine, w.tasks, w.projects, kToday);
  engine.confirmed_signals = w.signals;
  const Window win = window(w, bench);
  MonotonicMs now = 0;
  std::string source;
  for (auto _ : bench) {
    now += 5000;
    attribute_foreground(engine, win.title, win.host, "board", win.exe, false, kToday, now);
    track_dwell(engine, false, now);
    const AttributionOutcome out = attribute_in_app_surface(engine, "productive", false, now);
    source = out.match_source;
    benchmark::DoNotOptimize(out.match_confidence);
  }
  bench.SetLabel(source);
}
BENCHMARK(BM_AttributeForeground)
    ->ArgsProduct({{1, 0}, {1, 0}, {0, 1}})
    ->ArgNames({"browser", "hit", "semantic"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
