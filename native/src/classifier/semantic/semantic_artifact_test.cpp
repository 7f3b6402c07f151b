#include "classifier/semantic/semantic_artifact.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "classifier/semantic/artifact_cell.h"
#include "classifier/semantic/embedding.h"
#include "common/json_nesting_test_support.h"
#include "common/json_parse.h"
#include "common/log.h"

namespace corvane::semantic {
namespace {

namespace fs = std::filesystem;

const char* kTokenizer =
    R"({"version":"1.0","truncation":null,"padding":null,"added_tokens":[],
        "normalizer":{"type":"Lowercase"},"pre_tokenizer":{"type":"Whitespace"},
        "post_processor":null,"decoder":null,
        "model":{"type":"WordLevel","unk_token":"<unk>","vocab":{"a":0,"b":1,"c":2,"<unk>":3}}})";

std::string common_of(size_t count, const std::string& element) {
  std::string out = "[";
  for (size_t i = 0; i < count; ++i) out += (i ? "," : "") + element;
  return out + "]";
}

// Lines written through log_line while the test runs.
class CapturedLog {
 public:
  CapturedLog() {
    old_ = set_log_sink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~CapturedLog() { set_log_sink(std::move(old_)); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  LogSink old_;
  std::vector<std::string> lines_;
};

class ArtifactFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("corvane_semantic_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path folder(const std::string& name) {
    fs::create_directories(root_ / name);
    return root_ / name;
  }
  static void write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }
  // A complete artifact of three rows, row r holding r + 1 in component r.
  fs::path complete(const std::string& name, const std::string& meta = R"({"dim":256,"scale":1.0})") {
    const fs::path dir = folder(name);
    write(dir / "meta.json", meta);
    write(dir / "tokenizer.json", kTokenizer);
    std::string rows(3 * 256, '\0');
    for (int r = 0; r < 3; ++r) rows[static_cast<size_t>(r) * 256 + static_cast<size_t>(r)] = static_cast<char>(r + 1);
    write(dir / "vectors.i8", rows);
    return dir;
  }
  std::optional<SemanticArtifact> load(std::vector<fs::path> candidates) {
    return load_semantic_artifact_from(candidates);
  }

  fs::path root_;
};

TEST_F(ArtifactFiles, LoadsACompleteArtifact) {
  const auto artifact = load({complete("one")});
  ASSERT_TRUE(artifact);
  EXPECT_EQ(artifact->rows, 3u);
  EXPECT_EQ(artifact->vectors.size(), 768u);
  EXPECT_EQ(artifact->vectors[256 + 1], 2);
  EXPECT_FLOAT_EQ(artifact->scale, 1.0f);
  EXPECT_FALSE(artifact->common);
  EXPECT_EQ(*artifact->tokenizer.encode("b c"), (std::vector<uint32_t>{1, 2}));
}

TEST_F(ArtifactFiles, TheVectorTableIsTheMappedFile) {
  const fs::path dir = complete("mapped");
  auto artifact = load({dir});
  ASSERT_TRUE(artifact);
  EXPECT_TRUE(artifact->vectors.mapped());
  // The mapping holds the file's pages: the rows stay readable once the
  // folder is gone, and a moved artifact keeps them.
  fs::remove_all(dir);
  const SemanticArtifact moved = std::move(*artifact);
  EXPECT_TRUE(moved.vectors.mapped());
  for (uint32_t id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    for (size_t k = 0; k < EMBEDDING_DIM; ++k) {
      ASSERT_EQ(moved.vectors[id * EMBEDDING_DIM + k], k == id ? static_cast<int8_t>(id + 1) : 0);
    }
  }
  // Token "b" is row 1: its embedding is the unit vector of component 1.
  const auto v = embed_text(moved, "b", {});
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ((*v)[1], 1.0f);
  EXPECT_FLOAT_EQ((*v)[0], 0.0f);
}

TEST_F(ArtifactFiles, MetaChecks) {
  struct Case {
    const char* meta;
    bool loaded;
    float scale;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {R"({"dim":384,"scale":1})", false, 0, "[corvane] semantic: artifact dim 384 != expected 256, veto disabled"},
      {R"({"dim":384})", false, 0, nullptr},
      {R"({"dim":256.0,"scale":1})", false, 0, nullptr},
      {R"({"dim":"256","scale":1})", false, 0, nullptr},
      {R"({"scale":1})", false, 0, nullptr},
      {R"({"dim":-256,"scale":1})", false, 0, nullptr},
      {R"({"dim":256,"scale":"0.5"})", false, 0, nullptr},
      {R"([256,1.0])", false, 0, nullptr},
      {R"({"dim":256,)", false, 0, nullptr},
      {R"({"dim":256,"scale":0.05})", true, 0.05f, nullptr},
      {R"({"dim":256,"scale":1})", true, 1.0f, nullptr},
      {R"({"dim":256,"scale":-2})", true, -2.0f, nullptr},
      {R"({"dim":256,"scale":0,"extra":{"ignored":true}})", true, 0.0f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta);
    const fs::path dir = complete("meta", c.meta);
    CapturedLog log;
    const auto artifact = load({dir});
    EXPECT_EQ(artifact.has_value(), c.loaded);
    if (artifact) EXPECT_EQ(artifact->scale, c.scale);
    if (c.message) {
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

TEST_F(ArtifactFiles, VectorFileChecks) {
  struct Case {
    size_t bytes;
    bool loaded;
    bool message;
  };
  for (const Case& c : {Case{1000, false, true}, Case{0, true, false}, Case{512, true, false}}) {
    SCOPED_TRACE(c.bytes);
    const fs::path dir = complete("vectors");
    write(dir / "vectors.i8", std::string(c.bytes, '\x7f'));
    CapturedLog log;
    const auto artifact = load({dir});
    EXPECT_EQ(artifact.has_value(), c.loaded);
    if (artifact) EXPECT_EQ(artifact->rows, c.bytes / 256);
    EXPECT_EQ(log.lines(), c.message ? std::vector<std::string>{"[corvane] semantic: vectors.i8 is not a whole number of rows, veto disabled"}
                                     : std::vector<std::string>{});
  }
}

TEST_F(ArtifactFiles, MissingOrBrokenPartsFailQuietly) {
  struct Case {
    const char* name;
    const char* remove;
    const char* tokenizer;
  };
  const Case cases[] = {
      {"no tokenizer", "tokenizer.json", nullptr},
      {"no vectors", "vectors.i8", nullptr},
      {"tokenizer with a BPE model", nullptr,
       R"({"model":{"type":"BPE","vocab":{},"merges":[]}})"},
      {"tokenizer that is not JSON", nullptr, "{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = complete("parts");
    if (c.remove) fs::remove(dir / c.remove);
    if (c.tokenizer) write(dir / "tokenizer.json", c.tokenizer);
    CapturedLog log;
    EXPECT_FALSE(load({dir}));
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST_F(ArtifactFiles, FilesNestedPastTheBoundFailQuietly) {
  using testing_support::nested_arrays;
  struct Case {
    const char* name;
    const char* file;
    std::string content;
    bool loaded;
  };
  const std::string meta_head = R"({"dim":256,"scale":1.0,"extra":)";
  const std::string tokenizer_head = std::string(kTokenizer).substr(0, std::string(kTokenizer).rfind('}')) + R"(,"extra":)";
  const Case cases[] = {
      {"meta at the bound", "meta.json", meta_head + nested_arrays(kMaxJsonDepth - 1) + "}", true},
      {"meta past it", "meta.json", meta_head + nested_arrays(kMaxJsonDepth) + "}", false},
      {"meta 200000 deep", "meta.json", meta_head + nested_arrays(200000) + "}", false},
      {"tokenizer at the bound", "tokenizer.json", tokenizer_head + nested_arrays(kMaxJsonDepth - 1) + "}", true},
      {"tokenizer past it", "tokenizer.json", tokenizer_head + nested_arrays(kMaxJsonDepth) + "}", false},
      {"tokenizer 200000 deep", "tokenizer.json", tokenizer_head + nested_arrays(200000) + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = complete("deep");
    write(dir / c.file, c.content);
    CapturedLog log;
    EXPECT_EQ(load({dir}).has_value(), c.loaded);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST_F(ArtifactFiles, CommonVector) {
  struct Case {
    const char* name;
    std::string common;
    bool present;
    float component;  // every component, when present
  };
  const Case cases[] = {
      {"255 numbers", common_of(255, "1"), false, 0},
      {"a null among 256", "[null," + common_of(255, "1").substr(1), false, 0},
      {"not an array", "\"x\"", false, 0},
      {"256 zeros", common_of(256, "0"), true, 0.0f},
      {"256 threes", common_of(256, "3"), true, 0.0625f},
      {"mixed number forms", common_of(256, "-2.0e0"), true, -0.0625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto artifact = load({complete("common", R"({"dim":256,"scale":1,"common":)" + c.common + "}")});
    ASSERT_TRUE(artifact);
    ASSERT_EQ(artifact->common.has_value(), c.present);
    if (!c.present) continue;
    for (float x : *artifact->common) EXPECT_FLOAT_EQ(x, c.component);
  }
}

TEST_F(ArtifactFiles, CandidateOrder) {
  // Nothing anywhere: not loaded, no message.
  {
    CapturedLog log;
    EXPECT_FALSE(load({folder("empty1"), folder("empty2"), root_ / "absent"}));
    EXPECT_TRUE(log.lines().empty());
  }
  // The first folder with a meta.json is taken even when it is broken; the
  // complete second one is never tried.
  {
    const fs::path broken = folder("broken");
    write(broken / "meta.json", R"({"dim":256,"scale":1})");
    CapturedLog log;
    EXPECT_FALSE(load({broken, complete("second")}));
    EXPECT_TRUE(log.lines().empty());
  }
  // A folder named meta.json does not count.
  {
    const fs::path odd = folder("odd");
    fs::create_directories(odd / "meta.json");
    EXPECT_TRUE(load({odd, complete("after_odd")}));
  }
  EXPECT_TRUE(load({folder("empty3"), complete("later")}));
}

TEST_F(ArtifactFiles, CandidatesOfAResourceFolder) {
  const fs::path res = root_ / "res";
  const auto candidates = semantic_artifact_candidates(res);
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], res / "resources" / "embeddings");
  EXPECT_EQ(candidates[1], res / "embeddings");
  const auto dev = source_tree_embeddings_dir();
  ASSERT_EQ(candidates.size(), dev ? 3u : 2u);
  if (dev) EXPECT_EQ(candidates[2].filename(), "embeddings");

  // `<res>/embeddings` is found through the resource folder itself.
  fs::create_directories(res);
  fs::rename(complete("x"), res / "embeddings");
  const auto artifact = load_semantic_artifact(res);
  ASSERT_TRUE(artifact);
  EXPECT_EQ(artifact->rows, 3u);
}

TEST_F(ArtifactFiles, CellIsInitialisedOnce) {
  SemanticArtifactCell cell;
  EXPECT_FALSE(cell.initialised());
  EXPECT_EQ(cell.get(), nullptr);
  const fs::path dir = complete("cell");
  EXPECT_TRUE(cell.initialise([&] { return load({dir}); }));
  ASSERT_NE(cell.get(), nullptr);
  EXPECT_EQ(cell.get()->rows, 3u);
  bool ran = false;
  EXPECT_FALSE(cell.initialise([&] {
    ran = true;
    return std::optional<SemanticArtifact>{};
  }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(cell.get()->rows, 3u);

  SemanticArtifactCell failed;
  EXPECT_TRUE(failed.initialise([] { return std::optional<SemanticArtifact>{}; }));
  EXPECT_TRUE(failed.initialised());
  EXPECT_EQ(failed.get(), nullptr);
}

TEST_F(ArtifactFiles, ADeferredLoadRunsOnceAtTheFirstRead) {
  const fs::path dir = complete("deferred");
  SemanticArtifactCell cell;
  int runs = 0;
  EXPECT_TRUE(cell.defer([&] {
    ++runs;
    return load({dir});
  }));
  EXPECT_FALSE(cell.defer([] { return std::optional<SemanticArtifact>{}; }));
  EXPECT_FALSE(cell.initialised());
  EXPECT_EQ(runs, 0);
  ASSERT_NE(cell.get(), nullptr);
  EXPECT_EQ(cell.get()->rows, 3u);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(cell.initialise([] { return std::optional<SemanticArtifact>{}; }));

  // Nothing deferred: the cell stays uninitialised and reads as not loaded.
  SemanticArtifactCell empty;
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_FALSE(empty.initialised());
}

TEST_F(ArtifactFiles, AReaderDoesNotWaitForALoadInProgress) {
  const fs::path dir = complete("slow");
  SemanticArtifactCell cell;
  std::atomic<bool> loading{false};
  std::atomic<bool> release{false};
  cell.defer([&] {
    loading.store(true);
    while (!release.load()) std::this_thread::yield();
    return load({dir});
  });
  std::thread first([&] { EXPECT_NE(cell.get(), nullptr); });
  while (!loading.load()) std::this_thread::yield();
  EXPECT_EQ(cell.get(), nullptr);
  release.store(true);
  first.join();
  ASSERT_NE(cell.get(), nullptr);
  EXPECT_EQ(cell.get()->rows, 3u);
}

TEST_F(ArtifactFiles, ReadersSeeNothingOrTheWholeArtifact) {
  const fs::path dir = complete("race");
  SemanticArtifactCell cell;
  std::atomic<bool> stop{false};
  std::atomic<int> partial{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        const SemanticArtifact* a = cell.get();
        if (a && (a->rows != 3 || a->vectors.size() != 768)) partial.fetch_add(1);
      }
    });
  }
  cell.initialise([&] { return load({dir}); });
  stop.store(true);
  for (auto& t : readers) t.join();
  EXPECT_EQ(partial.load(), 0);
  EXPECT_NE(cell.get(), nullptr);
}

}  // namespace
}  // namespace corvane::semantic
