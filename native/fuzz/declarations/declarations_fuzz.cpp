// `check_declarations` with many projects: the input's lines are a pool of
// texts (names, hosts, programs, keywords), and its first two bytes say how
// many projects draw their declarations from it, so that many share places.
// The first lines also stand for the seen places.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "attribution/declaration_check.h"
#include "fuzz/fuzz_input.h"

namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  if (size < 2) return 0;
  // Up to 500 projects, so that a run tries many inputs; the first two bytes
  // 0xFEFE take the most one check does, a first byte of 0xFF one past it.
  size_t count = (static_cast<size_t>(data[0]) << 8 | data[1]) % 501;
  if (data[0] == 0xFE && data[1] == 0xFE) count = kMaxCheckedProjects;
  if (data[0] == 0xFF) count = kMaxCheckedProjects + 1;
  const std::vector<std::string> pool = lines_of(fuzz::as_text(data + 2, size - 2));
  const auto pick = [&](size_t i) -> const std::string& { return pool[i % pool.size()]; };

  std::vector<DeclaredInput> projects;
  projects.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Ids repeat every so often, as a draft and its saved project do.
    projects.push_back(DeclaredInput{"p" + std::to_string(i % 997), pick(i), {pick(i * 3 + 1), pick(i * 7 + 2)},
                                     {pick(i * 5 + 3), pick(i * 11 + 4)}, {pick(i * 13 + 5)}});
  }
  std::vector<SeenPlace> apps, hosts;
  for (size_t i = 0; i < pool.size() && i < 24; ++i) {
    apps.push_back(SeenPlace{pool[i], i * 5});
    hosts.push_back(SeenPlace{pool[pool.size() - 1 - i], UINT64_MAX - i});
  }

  auto rows = check_declarations(projects, apps, hosts);
  if (count > kMaxCheckedProjects && rows.ok()) std::abort();
  if (!rows.ok()) return 0;
  for (const DeclarationCheckRow& row : *rows) {
    if (row.value.empty()) std::abort();
    if ((row.status == "ok") != row.code.empty()) std::abort();
  }
  // The reply's writer on the first rows only: answers that name many
  // sharing projects run to megabytes, and writing them all would leave the
  // run little time for other inputs.
  (void)declaration_rows_json(std::span(*rows).first(std::min<size_t>(rows->size(), 100)));
  return 0;
}
