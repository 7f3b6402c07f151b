// Costs of the activity monitor: one whole poll on the fake platform (the
// platform's own foreground and idle readings excluded) with a full work
// context, for an unchanged window, a changed window the cache answers and a
// changed window it has never seen, with attribution off and on;
// `update_work_context` with a full context, and the engine's calibration
// inside it on its own, so that the command's own share is their difference;
// and the process's resident memory after 1000 polls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "activity_monitor/monitor_commands.h"
#include "activity_monitor/monitor_platform.h"
#include "activity_monitor/monitor_state.h"
#include "common/log.h"
#include "platform/fake/fake_platform.h"

namespace corvane {
namespace {

// A shell that drops its events, so that a poll's cost is not a growing list.
class DroppingShell final : public Shell {
 public:
  void emit(const std::string&, const std::string& payload,
            const std::optional<std::string>&) override {
    benchmark::DoNotOptimize(payload.data());
  }
  Result<std::filesystem::path> app_data_dir() const override { return make_error("none"); }
  Result<std::filesystem::path> resource_dir() const override { return make_error("none"); }
};

WorkContext full_context() {
  WorkContext c;
  c.employee_role = "Senior Backend Engineer";
  c.department = "Engineering";
  c.team = "Payments";
  c.seniority = "senior";
  c.shift_hours = "09:00-17:30";
  for (size_t i = 0; i < MAX_CONTEXT_PROJECTS; ++i) {
    ProjectCtx p;
    p.id = "project-" + std::to_string(i);
    p.name = "Client portal rebuild " + std::to_string(i);
    p.client_name = "Client " + std::to_string(i % 7);
    p.attribution = ProjectAttributionCtx{
        {"portal" + std::to_string(i) + ".example.com"}, {"portal", "statements"}, {"code"}};
    c.projects.push_back(std::move(p));
  }
  for (size_t i = 0; i < MAX_CONTEXT_TASKS; ++i) {
    TaskCtx t;
    t.id = "task-" + std::to_string(i);
    t.title = "Implement export of monthly statements " + std::to_string(i);
    t.project_id = "project-" + std::to_string(i % MAX_CONTEXT_PROJECTS);
    t.description = "Customers download their statements as CSV and PDF from the portal.";
    t.milestone_name = "Release " + std::to_string(i % 5);
    t.attribution_keywords = std::vector<std::string>{"export", "statements"};
    c.tasks.push_back(std::move(t));
  }
  c.tenant_rules = {{"facebook.com", "domain", "idle"},
                    {"Internal CRM", "title", "productive"},
                    {"steam", "app", "idle"}};
  return c;
}

std::shared_ptr<MlModel> untrained_model() {
  return std::make_shared<MlModel>(std::nullopt, std::nullopt, ModelWeights{},
                                   std::vector<Sample>{});
}

// The monitor running on the fake platform; each advance of one interval is one poll.
struct Monitor {
  explicit Monitor(bool attribution = false) {
    previous_sink = set_log_sink([](std::string_view) {});
    update_work_context(services, state, full_context());
    set_attribution_enabled(services, state, attribution);
    show(0);
    start_activity_monitor(services, state);
    platform.scheduler.run_until_idle();
  }
  ~Monitor() {
    stop_activity_monitor(services, state);
    platform.scheduler.advance(5000);
    set_log_sink(std::move(previous_sink));
  }
  void show(size_t n) {
    platform.foreground.set_foreground_window(ForegroundWindowInfo{
        "statements_export.cpp " + std::to_string(n) + " - portal - Visual Studio Code",
        "/usr/share/code/code", 4242, 0x3a00007});
  }
  void poll() { platform.scheduler.advance(5000); }

  FakePlatform platform;
  DroppingShell shell;
  UrlCaptureState url_capture;
  SessionState session;
  SessionRecorder session_log;
  MonitorPlatform services{platform.clock,      platform.scheduler, shell,       platform.idle,
                           platform.foreground, platform.desktop,   url_capture, session,
                           session_log};
  MonitorHandle state = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
  LogSink previous_sink;
};

void BM_PollUnchangedWindow(benchmark::State& st) {
  Monitor m;
  for (auto _ : st) m.poll();
}
BENCHMARK(BM_PollUnchangedWindow);

// Two windows in turn: every poll classifies, and the cache answers.
void BM_PollChangedWindowCached(benchmark::State& st) {
  Monitor m;
  size_t n = 0;
  for (auto _ : st) {
    m.show(++n % 2);
    m.poll();
  }
}
BENCHMARK(BM_PollChangedWindowCached);

// A window never seen before at every poll: the rules and the model run.
void BM_PollChangedWindowUncached(benchmark::State& st) {
  Monitor m;
  size_t n = 0;
  for (auto _ : st) {
    m.show(++n);
    m.poll();
  }
}
BENCHMARK(BM_PollChangedWindowUncached);

// As above, with attribution placing every poll.
void BM_PollChangedWindowAttributed(benchmark::State& st) {
  Monitor m(/*attribution=*/true);
  size_t n = 0;
  for (auto _ : st) {
    m.show(++n % 2);
    m.poll();
  }
}
BENCHMARK(BM_PollChangedWindowAttributed);

void BM_UpdateWorkContextFull(benchmark::State& st) {
  Monitor m;
  const WorkContext context = full_context();
  for (auto _ : st) update_work_context(m.services, m.state, context);
}
BENCHMARK(BM_UpdateWorkContextFull)->Unit(benchmark::kMillisecond);

// The calibration that update_work_context runs, alone.
void BM_EngineCalibrationFull(benchmark::State& st) {
  const WorkContext context = full_context();
  AttributionEngine engine = new_attribution_engine();
  const CalendarDate today = make_date(2026, 1, 5);
  for (auto _ : st) apply_work_context(engine, context.tasks, context.projects, today);
}
BENCHMARK(BM_EngineCalibrationFull)->Unit(benchmark::kMillisecond);

uint64_t resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6));
  }
  return 0;
}

// The process's resident memory once 1000 polls have run, each on a new
// window (the cache holds all of them).
void BM_ResidentMemoryAfter1000Polls(benchmark::State& st) {
  for (auto _ : st) {
    Monitor m;
    const uint64_t before = resident_kib();
    for (size_t n = 1; n <= 1000; ++n) {
      m.show(n);
      m.poll();
    }
    st.counters["rss_kib"] = static_cast<double>(resident_kib());
    st.counters["growth_kib"] = static_cast<double>(resident_kib() - before);
  }
}
BENCHMARK(BM_ResidentMemoryAfter1000Polls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
