// Costs of the attribution engine's first half on synthetic workspaces shaped
// like real ones (titles of about four words, descriptions of about twenty,
// a few keywords, projects with declared places): one place matched against
// 100, 200 and 400 tasks (every active poll, under the monitor's write lock)
// and a whole calibration at 50 projects / 400 tasks (every work-context
// push, under the same lock).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "attribution/calibration.h"
#include "attribution/place.h"
#include "attribution/place_match.h"

namespace corvane {
namespace {

const CalendarDate kToday = make_date(2026, 3, 10);

// Pronounceable words from syllables, so that some are prefixes or
// inflections of others, as in real vocabularies.
std::vector<std::string> word_pool(size_t n, std::mt19937& rng) {
  static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vor", "den", "pri", "qua", "ro",
                                    "ble", "ter", "ing", "ex", "port", "sync", "lan", "dis", "cor", "ve"};
  std::vector<std::string> pool;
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
};

Workspace workspace(size_t n_tasks, size_t n_projects) {
  std::mt19937 rng(42);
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
  for (size_t p = 0; p < n_projects; ++p) {
    ProjectCtx project;
    project.id = "project-" + std::to_string(p);
    project.name = words(2, p);
    project.start_date = "2026-01-01";
    project.attribution = ProjectAttributionCtx{{"p" + std::to_string(p) + ".example.com"}, {words(1, p)}, {}};
    w.projects.push_back(project);
  }
  for (size_t t = 0; t < n_tasks; ++t) {
    const size_t p = t % n_projects;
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
  return w;
}

void BM_MatchPlace(benchmark::State& bench) {
  const size_t n = static_cast<size_t>(bench.range(0));
  const Workspace w = workspace(n, std::max<size_t>(2, n / 8));
  const CalibrationState state = calibrate_thresholds(w.tasks, w.projects, kToday, false);
  const std::vector<AttributionSignal> signals = {{"domain", "p3.example.com", "task-3", "project-3", 4}};
  // A browser page naming a task, and a page naming none.
  const bool hit = bench.range(1) != 0;
  const std::string title = hit ? w.tasks[n / 2].title + "· Tracker - Google Chrome"
                                : "Quarterly weather outlook and travel plans - Google Chrome";
  size_t matches = 0;
  for (auto _ : bench) {
    const Place place = decompose_place(title, "tracker.example.com", "board", "chrome.exe");
    const std::vector<PlaceMatch> ms = match_place(state, place, kToday, signals);
    matches = ms.size();
    benchmark::DoNotOptimize(ms.data());
  }
  bench.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_MatchPlace)
    ->ArgsProduct({{100, 200, 400}, {1, 0}})
    ->ArgNames({"entities", "hit"})
    ->Unit(benchmark::kMicrosecond);

void BM_CalibrateThresholds(benchmark::State& bench) {
  const size_t n_tasks = static_cast<size_t>(bench.range(0));
  const Workspace w = workspace(n_tasks, static_cast<size_t>(bench.range(1)));
  std::string note;
  for (auto _ : bench) {
    const CalibrationState state = calibrate_thresholds(w.tasks, w.projects, kToday, false);
    note = state.note;
    benchmark::DoNotOptimize(state.book);
  }
  bench.SetLabel(note.substr(0, 40));
}
BENCHMARK(BM_CalibrateThresholds)
    ->Args({400, 50})
    ->Args({239, 50})
    ->ArgNames({"tasks", "projects"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
