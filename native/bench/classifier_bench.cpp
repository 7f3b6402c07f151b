// Costs of the activity classifier: one window through the rules and the
// model without and with the cache, the cache key and the context's part of
// it, a retrain with the most corrections the model keeps, and the readers of
// its files at start-up on the UI thread: 5000 corrections, a model of every
// slot, a damaged model.json of 900 KB whose weight pairs are objects and 4 MB
// of objects for corrections (goal for each: a few ms per MB).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classifier/cached_classifier.h"
#include "classifier/fingerprint.h"
#include "classifier/ml/model_files.h"
#include "classifier/ml/model_store.h"
#include "classifier/ml/training.h"
#include "classifier/rules_ml_classifier.h"
#include "common/log.h"

namespace corvane {
namespace {

std::vector<Sample> corrections(size_t n) {
  static const char* apps[] = {"chrome", "code", "slack", "vlc", "notepad", "firefox", "excel"};
  static const char* words[] = {"quarterly", "report", "sprint", "review", "movie",  "trailer",
                                "invoice",   "draft",  "notes",  "music",  "league", "standup",
                                "pricing",   "plan",   "bug",    "deploy", "recipe", "travel"};
  std::vector<Sample> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    std::string title;
    for (size_t w = 0; w < 6; ++w) {
      if (!title.empty()) title += ' ';
      title += words[(i * 7 + w * 5 + w * i) % 18];
    }
    title += " #" + std::to_string(i);
    out.push_back({apps[i % 7], title, (i % 3 == 0) ? 0.0f : 1.0f});
  }
  return out;
}

ClassificationInput window(size_t projects, size_t tasks) {
  ClassificationInput in;
  in.app = "chrome";
  in.title = "Quarterly planning board - Example Tracker - Google Chrome";
  in.host = "tracker.example.com";
  in.employee_role = "Senior Backend Engineer";
  for (size_t i = 0; i < projects; ++i) {
    ProjectCtx p;
    p.name = "Client portal rebuild " + std::to_string(i);
    in.projects.push_back(p);
  }
  for (size_t i = 0; i < tasks; ++i) {
    TaskCtx t;
    t.title = "Implement export of monthly statements " + std::to_string(i);
    in.tasks.push_back(t);
  }
  in.tenant_rules = {{"facebook.com", "domain", "idle"},
                     {"Internal CRM", "title", "productive"},
                     {"steam", "app", "idle"}};
  // As the monitor does once per context update.
  in.context_digest = work_context_digest(in);
  return in;
}

std::shared_ptr<MlModel> trained_model() {
  static auto model = std::make_shared<MlModel>(
      std::nullopt, std::nullopt, train_model(corrections(200)), std::vector<Sample>{});
  return model;
}

// A typical context (5 projects, 20 tasks) and the largest one the monitor
// keeps (50 projects, 400 tasks). No rule is sure of the window, so the model
// is asked as well: the slowest way through.
void BM_ClassifyUncached(benchmark::State& state) {
  const RulesMlClassifier classifier(builtin_rule_sets(), trained_model());
  const ClassificationInput in = window(state.range(0), state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(classifier.classify(in));
}
BENCHMARK(BM_ClassifyUncached)->Args({5, 20})->Args({50, 400})->Unit(benchmark::kMicrosecond);

void BM_ClassifyCached(benchmark::State& state) {
  CachedClassifier cached(
      std::make_unique<RulesMlClassifier>(builtin_rule_sets(), trained_model()));
  const ClassificationInput in = window(state.range(0), state.range(1));
  classify_cached(cached, in);
  for (auto _ : state) benchmark::DoNotOptimize(classify_cached(cached, in));
}
BENCHMARK(BM_ClassifyCached)->Args({5, 20})->Args({50, 400})->Unit(benchmark::kMicrosecond);

void BM_Fingerprint(benchmark::State& state) {
  const ClassificationInput in = window(state.range(0), state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(classification_fingerprint(in));
}
BENCHMARK(BM_Fingerprint)->Args({5, 20})->Args({50, 400})->Unit(benchmark::kMicrosecond);

// Paid once per context update rather than per lookup.
void BM_ContextDigest(benchmark::State& state) {
  const ClassificationInput in = window(state.range(0), state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(work_context_digest(in));
}
BENCHMARK(BM_ContextDigest)->Args({5, 20})->Args({50, 400})->Unit(benchmark::kMicrosecond);

void BM_TrainFromSeedWithCorrections(benchmark::State& state) {
  const std::vector<Sample> samples = corrections(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(train_model(samples));
}
BENCHMARK(BM_TrainFromSeedWithCorrections)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole correction: append, write corrections.json, retrain, write model.json.
void BM_CorrectionWithFiles(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temp dir");
    return;
  }
  auto old_sink = set_log_sink([](std::string_view) {});
  MlModel model(std::filesystem::path(dir) / "model.json",
                std::filesystem::path(dir) / "corrections.json", ModelWeights{},
                corrections(MAX_CORRECTIONS));
  for (auto _ : state) {
    benchmark::DoNotOptimize(add_correction_and_retrain(model, "notepad", "plan", "productive"));
  }
  set_log_sink(std::move(old_sink));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CorrectionWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadCorrections(benchmark::State& state) {
  const std::string text = write_samples(corrections(static_cast<size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(read_corrections(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCorrections)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RefuseDamagedModel(benchmark::State& state) {
  std::string text = R"({"version":1,"dim":16384,"bias":0,"weights":[[1,0.5],[)";
  while (text.size() < 900'000) text += "{},";
  text += "{}]]}";
  for (auto _ : state) benchmark::DoNotOptimize(read_model_file(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RefuseDamagedModel)->Unit(benchmark::kMillisecond);

// Objects are no corrections but do not make the file unreadable: each is
// skipped, so this reads the whole 4 MB.
void BM_SkipDamagedCorrections(benchmark::State& state) {
  std::string text = "[";
  while (text.size() < 4'000'000) text += "{},";
  text += "{}]";
  for (auto _ : state) benchmark::DoNotOptimize(read_corrections(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SkipDamagedCorrections)->Unit(benchmark::kMillisecond);

void BM_ReadFullModel(benchmark::State& state) {
  ModelWeights weights;
  weights.bias = -0.41f;
  for (uint32_t s = 0; s < FEATURE_DIM; ++s) weights.weights[s] = -1.0f / static_cast<float>(s + 7);
  const std::string text = write_model_file(weights);
  for (auto _ : state) benchmark::DoNotOptimize(read_model_file(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
