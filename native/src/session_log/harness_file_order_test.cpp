#include "session_log/harness_file_order.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace corvane {
namespace {

TEST(HarnessFileOrder, OldestDayFirst) {
  struct File {
    std::filesystem::path path;
    uint64_t size_bytes;
  };
  std::vector<File> files = {{"/h/2026-01-10.jsonl", 1}, {"/h/2025-12-31.jsonl", 2}, {"/h/2026-01-09.jsonl", 3}};
  harness_file_order(files);
  EXPECT_EQ(files[0].path, "/h/2025-12-31.jsonl");
  EXPECT_EQ(files[1].path, "/h/2026-01-09.jsonl");
  EXPECT_EQ(files[2].path, "/h/2026-01-10.jsonl");

  std::vector<std::filesystem::path> paths = {"/h/2026-01-10.jsonl", "/h/2026-01-09.jsonl"};
  harness_file_order(paths);
  EXPECT_EQ(paths.front(), "/h/2026-01-09.jsonl");
}

}  // namespace
}  // namespace corvane
