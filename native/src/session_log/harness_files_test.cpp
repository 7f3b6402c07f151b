#include "session_log/harness_files.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session_log/test_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMiB = 1024 * 1024;

std::string day_name(int index) {
  // Thirty-one consecutive days from 2026-01-01, then on into February.
  char name[32];
  const int month = index < 31 ? 1 : 2;
  const int day = index < 31 ? index + 1 : index - 30;
  std::snprintf(name, sizeof name, "2026-%02d-%02d.jsonl", month, day);
  return name;
}

// `count` day files, oldest first, each of `size` bytes (sparse, so large
// sizes cost nothing).
void make_day_files(const fs::path& dir, int count, uint64_t size) {
  for (int i = 0; i < count; ++i) {
    const fs::path file = dir / day_name(i);
    TestFolder::write(file, "");
    fs::resize_file(file, size);
  }
}

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HarnessFiles, PruningKeepsTheNewestThirtyFilesAndFiftyMebibytes) {
  struct Case {
    const char* what;
    int files;
    uint64_t size;
    int kept;  // the newest ones
  };
  const Case cases[] = {
      {"31 small files: the oldest goes", 31, 10, 30},
      {"30 small files: nothing goes", 30, 10, 30},
      {"two of 40 MiB: the older goes", 2, 40 * kMiB, 1},
      // 60 MiB in all: the oldest five go, leaving exactly 50 MiB.
      {"30 of 2 MiB: down to 50 MiB", 30, 2 * kMiB, 25},
      {"31 of 2 MiB: count first, then size", 31, 2 * kMiB, 25},
      {"one file above the cap: even today's goes", 1, 50 * kMiB + 1, 0},
      {"exactly 50 MiB stays", 1, 50 * kMiB, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder folder;
    make_day_files(folder.path(), c.files, c.size);
    prune_harness_files(folder.path());
    std::vector<std::string> expected;
    for (int i = c.files - c.kept; i < c.files; ++i) expected.push_back(day_name(i));
    EXPECT_EQ(names_in(folder.path()), expected);
  }
}

// A folder with day files and everything that is not one: other
// extensions, a folder and a link named like day files, a day file one
// level down, and a file the link points to outside the folder.
struct MixedFolder {
  TestFolder root;
  fs::path harness = root / "harness-c";
  fs::path outside = root / "outside.jsonl";

  MixedFolder() {
    TestFolder::write(harness / "2026-01-01.jsonl", "a");
    TestFolder::write(harness / "2026-01-02.jsonl", "bb");
    TestFolder::write(harness / "notes.json", "x");
    TestFolder::write(harness / "2026-01-03.JSONL", "x");
    TestFolder::write(harness / "sub.jsonl" / "2026-01-04.jsonl", "x");
    TestFolder::write(outside, "keep me");
    fs::create_symlink(outside, harness / "2026-01-05.jsonl");
  }
};

TEST(HarnessFiles, OnlyRegularDayFilesDirectlyInsideAreListedOrDeleted) {
  MixedFolder m;
  std::optional<std::vector<HarnessFile>> files = list_harness_files(m.harness);
  ASSERT_TRUE(files);
  ASSERT_EQ(files->size(), 2u);
  EXPECT_EQ((*files)[0].path.filename(), "2026-01-01.jsonl");
  EXPECT_EQ((*files)[0].size, 1u);
  EXPECT_EQ((*files)[1].path.filename(), "2026-01-02.jsonl");
  EXPECT_EQ((*files)[1].size, 2u);

  delete_harness_files(m.harness);
  EXPECT_EQ(names_in(m.harness), (std::vector<std::string>{"2026-01-03.JSONL", "2026-01-05.jsonl",
                                                           "notes.json", "sub.jsonl"}));
  EXPECT_TRUE(fs::exists(m.harness / "sub.jsonl" / "2026-01-04.jsonl"));
  EXPECT_EQ(TestFolder::read(m.outside), "keep me");
}

TEST(HarnessFiles, DeletingTheLastDayFileRemovesTheFolder) {
  TestFolder root;
  const fs::path harness = root / "harness-c";
  make_day_files(harness, 3, 1);
  delete_harness_files(harness);
  EXPECT_FALSE(fs::exists(harness));
  delete_harness_files(harness);  // and a missing folder is no failure
}

TEST(HarnessFiles, AFolderThatIsALinkIsNotWalked) {
  TestFolder root;
  const fs::path real = root / "real";
  make_day_files(real, 31, 1);
  fs::create_directory_symlink(real, root / "harness-c");
  EXPECT_FALSE(list_harness_files(root / "harness-c"));
  prune_harness_files(root / "harness-c");
  delete_harness_files(root / "harness-c");
  EXPECT_EQ(names_in(real).size(), 31u);
  EXPECT_TRUE(fs::is_symlink(root / "harness-c"));
}

}  // namespace
}  // namespace corvane
