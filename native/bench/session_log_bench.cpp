// Benchmarks of the diagnostics recorder: reading a full recorder folder back
// (30 day files, 50 MiB) into records and building the sizing report over
// them, and the same report streamed as the command builds it on the UI
// thread (goal for both: under 400 ms); and one poll record appended to the
// day file, which the monitor loop does every poll (goal: under 50 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/linux_files.h"
#include "platform/system/system_clock.h"
#include "session_log/harness_files.h"
#include "session_log/record_loader.h"
#include "session_log/session_record_json.h"
#include "session_log/session_recorder.h"
#include "session_log/sizing_report.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

// A poll as a working day leaves it: a browser page or an editor window,
// evidence with every field filled, a few idle returns and user actions.
Record sample_record(size_t i, int day) {
  Record r;
  char t[40];
  std::snprintf(t, sizeof t, "2026-01-%02d %02zu:%02zu:%02zu.%03zu", day, 8 + (i / 720) % 12,
                (i / 12) % 60, (i * 5) % 60, i % 1000);
  r.t = t;
  r.ms = 1767225600000 + static_cast<int64_t>(day) * 86'400'000 + static_cast<int64_t>(i) * 5000;
  const size_t place = i % 180;
  if (place % 3 == 0) {
    r.host = "app" + std::to_string(place) + ".workspace.example.com";
    r.section = "projects";
    r.exe = "firefox";
    r.raw_title = "Sprint board \u2014 Q" + std::to_string(place % 4 + 1) +
                  " roadmap review and planning notes | Workspace \u2014 Mozilla Firefox";
    r.node_key = "web:" + r.host + "/projects";
  } else {
    r.exe = "code";
    r.raw_title = "engine_" + std::to_string(place) +
                  ".cpp \u2014 corvane-desktop (Workspace) \u2014 Visual Studio Code";
    r.node_key = "app:code/engine_" + std::to_string(place) + ".cpp";
  }
  r.decision = i % 4 == 0 ? DecisionMode::silent : i % 4 == 1 ? DecisionMode::suggest : DecisionMode::book;
  if (r.decision != DecisionMode::silent) r.target_id = "65f1c2a9e4b0d3a1f2c3d4e" + std::to_string(place % 10);
  r.evidence.score = 0.6180339f;
  r.evidence.explained_w = 0.42857143f;
  r.evidence.explained_t = 0.33333334f;
  r.evidence.matched_token_count = 3;
  r.evidence.channels = "title,host";
  r.evidence.margin = 0.125f;
  r.evidence.anchor_site = "declared_domain";
  r.evidence.anchor_place_kind = "domain";
  r.evidence.reason = "title_and_host_agree";
  if (i % 997 == 0) {
    r.user_action = UserAction::confirm;
    r.user_action_target = r.target_id;
  }
  r.input_idle_ms = i % 240 == 0 ? 300'000 : (i % 7) * 1000;
  r.focus_transition = i % 9 == 0;
  return r;
}

// 30 day files just under the recorder's 50 MiB cap, written once.
class FullFolder {
 public:
  FullFolder() {
    constexpr int kDays = 30;
    const uint64_t per_file = kMaxHarnessBytes / kDays - 1024;
    for (int day = 1; day <= kDays; ++day) {
      std::string text;
      text.reserve(per_file + 1024);
      for (size_t i = 0;; ++i) {
        std::string line = session_record_json(sample_record(i, day)) + "\n";
        if (text.size() + line.size() > per_file) break;
        text += line;
      }
      bytes_ += text.size();
      char name[32];
      std::snprintf(name, sizeof name, "2026-01-%02d.jsonl", day);
      TestFolder::write(folder_ / name, text);
    }
  }
  const std::filesystem::path& path() const { return folder_.path(); }
  uint64_t bytes() const { return bytes_; }

 private:
  TestFolder folder_;
  uint64_t bytes_ = 0;
};

const FullFolder& full_folder() {
  static const FullFolder folder;
  return folder;
}

void BM_ReadSessionRecordsAndSizingReport(benchmark::State& state) {
  const FullFolder& folder = full_folder();
  size_t records = 0;
  for (auto _ : state) {
    const std::vector<Record> read = read_session_records(folder.path());
    std::string report = sizing_report(read, 5);
    benchmark::DoNotOptimize(report);
    records = read.size();
  }
  state.counters["records"] = static_cast<double>(records);
  state.counters["MiB"] = static_cast<double>(folder.bytes()) / (1024.0 * 1024.0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.bytes()));
}
BENCHMARK(BM_ReadSessionRecordsAndSizingReport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FolderSizingReport(benchmark::State& state) {
  const FullFolder& folder = full_folder();
  for (auto _ : state) {
    std::string report = folder_sizing_report(folder.path(), 5);
    benchmark::DoNotOptimize(report);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.bytes()));
}
BENCHMARK(BM_FolderSizingReport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecordPollAppend(benchmark::State& state) {
  TestFolder data;
  SystemClock clock;
  LinuxFiles files;
  SessionRecorder recorder;
  recorder.open(files, data.path(), clock);
  if (!recorder.set_diagnostics(true).ok()) {
    state.SkipWithError("recording could not be turned on");
    return;
  }
  const Record sample = sample_record(2, 1);
  for (auto _ : state) {
    recorder.record_poll(PollRecord{sample.raw_title, sample.host, sample.section, sample.exe,
                                    sample.decision, sample.target_id, sample.evidence,
                                    sample.input_idle_ms, sample.focus_transition});
  }
  (void)recorder.set_diagnostics(false);
}
BENCHMARK(BM_RecordPollAppend)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
