// Cost of `check_declarations`, which the project screens call with the
// project being edited first and all of the company's other projects after
// it, and which runs at once on the UI thread: 500, 4,000 and 20,000 projects
// (the most one check takes) of two web hosts, two programs and one keyword
// each, every host shared with one other project so that some rows are
// "ambiguous", against seen places as full as the tally's lists get (24
// each). Goal: 20,000 projects well under a second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "attribution/declaration_check.h"

namespace corvane {
namespace {

std::vector<DeclaredInput> company(size_t n) {
  std::vector<DeclaredInput> projects;
  projects.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    const std::string pair = std::to_string(i / 2);
    projects.push_back(DeclaredInput{
        "65f1c2a9e4b0d3a1f2c3" + k,
        "Client project " + k,
        {"portal-" + k + ".example.com", "shared-" + pair + ".example.org"},
        {"designer" + k, "Report Builder " + k},
        {"quarterly review " + k}});
  }
  return projects;
}

std::vector<SeenPlace> seen(const char* stem, const char* tail, size_t n) {
  std::vector<SeenPlace> out;
  for (size_t i = 0; i < n; ++i) out.push_back(SeenPlace{stem + std::to_string(i * 7) + tail, 5 + i});
  return out;
}

// The old form answered the rows, the new one may answer an error instead.
template <typename Answer>
size_t row_count(const Answer& answer) {
  if constexpr (requires { answer.ok(); }) {
    return answer.ok() ? answer->size() : 0;
  } else {
    return answer.size();
  }
}

void BM_CheckDeclarations(benchmark::State& state) {
  const std::vector<DeclaredInput> projects = company(static_cast<size_t>(state.range(0)));
  const std::vector<SeenPlace> apps = seen("designer", "", 24);
  const std::vector<SeenPlace> hosts = seen("portal-", ".example.com", 24);
  size_t rows = 0;
  for (auto _ : state) {
    auto answer = check_declarations(projects, apps, hosts);
    rows = row_count(answer);
    benchmark::DoNotOptimize(answer);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
// At least two seconds each, so that 20,000 runs more than once: the first
// run also pays for the pages its rows are the first to touch.
BENCHMARK(BM_CheckDeclarations)
    ->Arg(500)
    ->Arg(4000)
    ->Arg(20000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
