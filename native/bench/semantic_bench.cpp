// Semantic similarity costs on the shipped artifact: one window title embedded,
// one title ranked against 50 projects, and the artifact loaded from disk; the
// heap the tokenizer's load needs at its peak and keeps afterwards.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "classifier/semantic/semantic_artifact.h"
#include "classifier/semantic/semantic_index.h"
#include "classifier/semantic/tokenizer.h"

// Every allocation of this program is counted, so that a load's peak and
// what it keeps can be read. Sizes are kept in a header before each block.
namespace heap {
std::atomic<int64_t> in_use{0};
std::atomic<int64_t> peak{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* take(std::size_t n) {
  void* block = std::malloc(n + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = n;
  const int64_t now = in_use += static_cast<int64_t>(n);
  int64_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void give(void* p) {
  if (p == nullptr) return;
  void* block = static_cast<char*>(p) - kHeader;
  in_use -= static_cast<int64_t>(*static_cast<std::size_t*>(block));
  std::free(block);
}
}  // namespace heap

void* operator new(std::size_t n) { return heap::take(n); }
void* operator new[](std::size_t n) { return heap::take(n); }
void operator delete(void* p) noexcept { heap::give(p); }
void operator delete[](void* p) noexcept { heap::give(p); }
void operator delete(void* p, std::size_t) noexcept { heap::give(p); }
void operator delete[](void* p, std::size_t) noexcept { heap::give(p); }

namespace {

using namespace corvane::semantic;

const char* kTitle = "Fix the invoice payment reminder email for overdue clients before Friday release";

const SemanticArtifact& artifact() {
  static const std::optional<SemanticArtifact> loaded = [] {
    const auto dir = source_tree_embeddings_dir();
    std::vector<std::filesystem::path> candidates;
    if (dir) candidates.push_back(*dir);
    return load_semantic_artifact_from(candidates);
  }();
  if (!loaded) {
    std::fprintf(stderr, "the shipped artifact did not load\n");
    std::abort();
  }
  return *loaded;
}

// 50 projects of 8 task titles each, drawn from work words.
std::vector<SemanticEntry> fifty_projects() {
  const std::vector<std::string> nouns = {
      "invoice", "payment", "budget", "report", "login", "backend", "database", "release",
      "logo", "mockup", "palette", "ticket", "incident", "customer", "meeting", "contract",
      "payroll", "salary", "candidate", "interview", "campaign", "website", "dashboard",
      "metrics", "server", "deployment", "bug", "feature", "design", "презентация",
      "фактура", "клиент", "проект", "задача", "среща", "отчет", "бюджет", "договор"};
  const std::vector<std::string> verbs = {"fix", "review", "prepare", "update", "send",
                                          "plan", "draft", "check", "approve", "test"};
  std::vector<SemanticEntry> projects;
  for (size_t p = 0; p < 50; ++p) {
    SemanticEntry entry{"project-" + std::to_string(p), {}};
    for (size_t t = 0; t < 8; ++t) {
      entry.texts.push_back(verbs[(p + t) % verbs.size()] + " " + nouns[(p * 3 + t) % nouns.size()] + " " +
                            nouns[(p * 7 + t * 5 + 1) % nouns.size()]);
    }
    projects.push_back(std::move(entry));
  }
  return projects;
}

void BM_EmbedTwelveWordTitle(benchmark::State& state) {
  const SemanticArtifact& a = artifact();
  const TokenWeights weights;
  for (auto _ : state) benchmark::DoNotOptimize(embed_text(a, kTitle, weights));
}
BENCHMARK(BM_EmbedTwelveWordTitle)->Unit(benchmark::kMicrosecond);

void BM_RankFiftyProjects(benchmark::State& state) {
  const SemanticArtifact& a = artifact();
  const auto index = build_semantic_index(&a, fifty_projects());
  if (!index) {
    state.SkipWithError("no index");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(rank_by_resemblance(&a, *index, kTitle));
}
BENCHMARK(BM_RankFiftyProjects)->Unit(benchmark::kMicrosecond);

void BM_BuildIndexOfFiftyProjects(benchmark::State& state) {
  const SemanticArtifact& a = artifact();
  const auto projects = fifty_projects();
  for (auto _ : state) benchmark::DoNotOptimize(build_semantic_index(&a, projects));
}
BENCHMARK(BM_BuildIndexOfFiftyProjects)->Unit(benchmark::kMicrosecond);

void BM_LoadArtifact(benchmark::State& state) {
  const auto dir = source_tree_embeddings_dir();
  if (!dir) {
    state.SkipWithError("built without the source-tree resources");
    return;
  }
  const std::vector<std::filesystem::path> candidates{*dir};
  for (auto _ : state) benchmark::DoNotOptimize(load_semantic_artifact_from(candidates));
}
BENCHMARK(BM_LoadArtifact)->Unit(benchmark::kMillisecond);

// The shipped tokenizer.json: its load's time, the most heap it held at once
// and the heap its tables keep.
void BM_LoadTokenizer(benchmark::State& state) {
  const auto dir = source_tree_embeddings_dir();
  if (!dir) {
    state.SkipWithError("built without the source-tree resources");
    return;
  }
  const std::filesystem::path file = *dir / "tokenizer.json";
  double peak_mb = 0;
  double kept_mb = 0;
  for (auto _ : state) {
    const int64_t before = heap::in_use.load();
    heap::peak.store(before);
    auto tokenizer = Tokenizer::load(file);
    if (!tokenizer) {
      state.SkipWithError("the shipped tokenizer did not load");
      return;
    }
    peak_mb = static_cast<double>(heap::peak.load() - before) / (1 << 20);
    kept_mb = static_cast<double>(heap::in_use.load() - before) / (1 << 20);
  }
  state.counters["peak_heap_MB"] = peak_mb;
  state.counters["kept_heap_MB"] = kept_mb;
}
BENCHMARK(BM_LoadTokenizer)->Unit(benchmark::kMillisecond);

}  // namespace
