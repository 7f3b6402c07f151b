#include "classifier/ml/model_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "classifier/ml/model_files.h"
#include "classifier/ml/training.h"
#include "common/log.h"
#include "platform/fake/fake_files.h"
#include "platform/fake/pipe_rescue.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class ModelStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvane-ml-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "classifier";
    old_sink_ = set_log_sink([this](std::string_view line) {
      std::lock_guard lock(lines_mutex_);
      lines_.emplace_back(line);
    });
  }

  void TearDown() override {
    set_log_sink(std::move(old_sink_));
    fs::remove_all(root_);
  }

  std::vector<std::string> lines() {
    std::lock_guard lock(lines_mutex_);
    return lines_;
  }
  void clear_lines() {
    std::lock_guard lock(lines_mutex_);
    lines_.clear();
  }

  void put(const std::string& name, const std::string& text) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string get(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  static std::vector<Sample> many(size_t n, size_t first = 0) {
    std::vector<Sample> out;
    for (size_t i = first; i < first + n; ++i) {
      out.push_back(
          {"app" + std::to_string(i), "title " + std::to_string(i), (i % 2) ? 1.0f : 0.0f});
    }
    return out;
  }

  fs::path root_;
  fs::path dir_;
  FakeFiles files_;
  LogSink old_sink_;
  std::mutex lines_mutex_;
  std::vector<std::string> lines_;
};

const std::string kNoModel = "[ML] no cached model \u2014 training from seed (";

TEST_F(ModelStore, FirstStartTrainsSavesAndNextStartReadsTheFile) {
  auto first = load_ml_model(files_, dir_);
  EXPECT_EQ(lines(), std::vector<std::string>{kNoModel + "0 corrections)"});
  EXPECT_EQ(first->model_path(), dir_ / "model.json");
  EXPECT_EQ(first->corrections_path(), dir_ / "corrections.json");
  const std::string saved = get("model.json");
  EXPECT_EQ(saved, write_model_file(train_model({})));
  EXPECT_FALSE(fs::exists(dir_ / "model.json.tmp"));

  clear_lines();
  auto second = load_ml_model(files_, dir_);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(write_model_file(second->weights()), saved);
}

TEST_F(ModelStore, UnusableModelFileIsRetrainedAndOverwritten) {
  const char* bad[] = {
      R"({"version":2,"dim":16384,"bias":0,"weights":[]})",
      R"({"version":1,"dim":1024,"bias":0,"weights":[]})",
      R"({"version":1,"dim":16384,"bias":null,"weights":[]})",
      R"({"version":1,"dim":16384,"bias":0,"weights":[[1,2,3]]})",
      "{\"version\":1,\"dim\":16384,\"bi",
  };
  put("corrections.json", write_samples(many(3)));
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    put("model.json", text);
    clear_lines();
    auto model = load_ml_model(files_, dir_);
    EXPECT_EQ(lines(), std::vector<std::string>{kNoModel + "3 corrections)"});
    EXPECT_EQ(get("model.json"), write_model_file(train_model(many(3))));
  }
}

TEST_F(ModelStore, ATempFileLeftByACrashNeverStandsInForTheModel) {
  // A crash during a save leaves the temp file, never a half model.json.
  ModelWeights other;
  other.bias = 3.0f;
  put("model.json", write_model_file(train_model({})));
  put("model.json.tmp", write_model_file(other).substr(0, 20));
  auto model = load_ml_model(files_, dir_);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(model->weights(), train_model({}));

  // Without a model.json, even a complete temp file is not taken.
  fs::remove(dir_ / "model.json");
  put("model.json.tmp", write_model_file(other));
  model = load_ml_model(files_, dir_);
  EXPECT_EQ(model->weights(), train_model({}));

  // The next save replaces the stale temp file and leaves none behind.
  ASSERT_TRUE(add_correction_and_retrain(*model, "vlc", "film", "idle"));
  EXPECT_FALSE(fs::exists(dir_ / "model.json.tmp"));
  EXPECT_EQ(get("model.json"), write_model_file(train_model({{"vlc", "film", 0.0f}})));
}

TEST_F(ModelStore, UnreadableCorrectionsAreMovedAsideNotOverwritten) {
  const std::string damaged = R"([{"app":"a","title":"t","label":1},{"app":"b",)";
  put("corrections.json", damaged);
  auto model = load_ml_model(files_, dir_);
  EXPECT_TRUE(model->corrections().empty());
  const auto logged = lines();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_TRUE(logged[0].starts_with("[ML] unreadable corrections " +
                                    (dir_ / "corrections.json").string() + " moved aside to " +
                                    (dir_ / "corrections.json.bad").string() + ": "))
      << logged[0];
  EXPECT_EQ(logged[1], kNoModel + "0 corrections)");
  EXPECT_EQ(get("corrections.json.bad"), damaged);

  ASSERT_TRUE(add_correction_and_retrain(*model, "code", "x", "productive"));
  EXPECT_EQ(get("corrections.json"), write_samples({{"code", "x", 1.0f}}));
  EXPECT_EQ(get("corrections.json.bad"), damaged);
}

TEST_F(ModelStore, CorrectionsAreCutToTheNewest5000WhenLoaded) {
  put("corrections.json", write_samples(many(5003)));
  auto model = load_ml_model(files_, dir_);
  const auto corrections = model->corrections();
  ASSERT_EQ(corrections.size(), 5000u);
  EXPECT_EQ(corrections.front().app, "app3");
  EXPECT_EQ(corrections.back().app, "app5002");
  EXPECT_EQ(lines(), std::vector<std::string>{kNoModel + "5000 corrections)"});
}

TEST_F(ModelStore, CorrectionRetrainsSavesAndKeepsTheNewest5000) {
  put("corrections.json", write_samples(many(5000)));
  put("model.json", write_model_file(ModelWeights{}));
  auto model = load_ml_model(files_, dir_);
  ASSERT_EQ(model->corrections().size(), 5000u);

  ASSERT_TRUE(add_correction_and_retrain(*model, "Code", "  Main.cpp ", "productive"));
  std::vector<Sample> want = many(4999, 1);
  want.push_back({"Code", "  Main.cpp ", 1.0f});  // texts kept exactly as sent
  EXPECT_EQ(model->corrections(), want);
  auto on_disk = read_samples(get("corrections.json"));
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(*on_disk, want);
  EXPECT_EQ(model->weights(), train_model(want));
  EXPECT_EQ(get("model.json"), write_model_file(train_model(want)));
  EXPECT_EQ(lines().back(), "[ML] retrained on seed + 5000 corrections");
}

TEST_F(ModelStore, LabelsOtherThanProductiveOrIdleAreRefused) {
  auto model = load_ml_model(files_, dir_);
  const std::string model_text = get("model.json");
  for (const char* label : {"Productive", "break", "IDLE", ""}) {
    SCOPED_TRACE(label);
    clear_lines();
    EXPECT_TRUE(add_correction_and_retrain(*model, "vlc", "film", label));
    EXPECT_EQ(lines(),
              std::vector<std::string>{
                  std::string("[ML] ignoring correction with non-binary label '") + label + "'"});
  }
  EXPECT_TRUE(model->corrections().empty());
  EXPECT_FALSE(fs::exists(dir_ / "corrections.json"));
  EXPECT_EQ(get("model.json"), model_text);
}

TEST_F(ModelStore, FailedCorrectionsSaveIsReportedAndTheRetrainStillHappens) {
  auto model = load_ml_model(files_, dir_);
  // A directory where the temp file must go makes the write fail.
  fs::create_directories(dir_ / "corrections.json.tmp");
  clear_lines();
  Status st = add_correction_and_retrain(*model, "vlc", "film", "idle");
  ASSERT_FALSE(st.ok());
  EXPECT_FALSE(st.error().empty());
  const auto logged = lines();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(st.error(), "the correction could not be saved: " + errno_text(EISDIR));
  EXPECT_EQ(logged[0], "[ML] failed to write corrections " + (dir_ / "corrections.json").string() +
                           ": " + errno_text(EISDIR));
  EXPECT_EQ(logged[1], "[ML] retrained on seed + 1 corrections");
  EXPECT_EQ(model->corrections().size(), 1u);
  EXPECT_EQ(model->weights(), train_model({{"vlc", "film", 0.0f}}));
}

TEST_F(ModelStore, ASaveOnAFullDiskOrWithAFailedRenameKeepsTheOldFilesAndTheCorrection) {
  struct Case {
    const char* name;
    bool disk_full;
    bool renames_fail;
    int err;
  };
  const Case kCases[] = {
      {"full disk", true, false, ENOSPC},
      {"failed rename", false, true, EIO},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    put("corrections.json", write_samples(many(2)));
    put("model.json", write_model_file(train_model(many(2))));
    const std::string old_corrections = get("corrections.json");
    const std::string old_model = get("model.json");
    auto model = load_ml_model(files_, dir_);
    files_.set_disk_full(c.disk_full);
    files_.set_renames_fail(c.renames_fail);
    clear_lines();

    Status st = add_correction_and_retrain(*model, "vlc", "film", "idle");
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), "the correction could not be saved: " + errno_text(c.err));
    const auto logged = lines();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "[ML] failed to write corrections " + (dir_ / "corrections.json").string() +
                             ": " + errno_text(c.err));
    EXPECT_EQ(logged[1], "[ML] failed to write model " + (dir_ / "model.json").string() + ": " +
                             errno_text(c.err));
    EXPECT_EQ(get("corrections.json"), old_corrections);
    EXPECT_EQ(get("model.json"), old_model);
    EXPECT_FALSE(fs::exists(dir_ / "corrections.json.tmp"));

    // The old files still load as they were.
    files_.set_disk_full(false);
    files_.set_renames_fail(false);
    FakeFiles fresh;
    auto reloaded = load_ml_model(fresh, dir_);
    EXPECT_EQ(reloaded->corrections(), many(2));
    EXPECT_EQ(write_model_file(reloaded->weights()), old_model);

    // The correction was kept in memory and the next save writes it too.
    ASSERT_TRUE(add_correction_and_retrain(*model, "code", "x", "productive"));
    std::vector<Sample> want = many(2);
    want.push_back({"vlc", "film", 0.0f});
    want.push_back({"code", "x", 1.0f});
    auto on_disk = read_samples(get("corrections.json"));
    ASSERT_TRUE(on_disk);
    EXPECT_EQ(*on_disk, want);
  }
}

TEST_F(ModelStore, FailedModelSaveIsLoggedAndTheNewWeightsAreUsed) {
  auto model = load_ml_model(files_, dir_);
  fs::create_directories(dir_ / "model.json.tmp");
  clear_lines();
  EXPECT_TRUE(add_correction_and_retrain(*model, "vlc", "film", "idle"));
  const auto logged = lines();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_TRUE(
      logged[0].starts_with("[ML] failed to write model " + (dir_ / "model.json").string() + ": "))
      << logged[0];
  EXPECT_EQ(model->weights(), train_model({{"vlc", "film", 0.0f}}));
}

TEST_F(ModelStore, UncreatableFolderIsLoggedAndTheModelStillWorks) {
  put("blocker", "a file, not a folder");
  auto model = load_ml_model(files_, dir_ / "blocker" / "classifier");
  const auto logged = lines();
  ASSERT_GE(logged.size(), 3u);
  EXPECT_TRUE(logged[0].starts_with("[ML] could not create model dir ")) << logged[0];
  EXPECT_EQ(logged[1], kNoModel + "0 corrections)");
  EXPECT_TRUE(logged[2].starts_with("[ML] failed to write model ")) << logged[2];
  EXPECT_EQ(model->weights(), train_model({}));
}

TEST_F(ModelStore, ConcurrentCorrectionsKeepTheModelOfAllOfThem) {
  auto model = load_ml_model(files_, dir_);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2; ++i) {
        const std::string title = "window " + std::to_string(t) + "-" + std::to_string(i);
        EXPECT_TRUE(add_correction_and_retrain(*model, "notepad", title,
                                               (t + i) % 2 ? "idle" : "productive"));
      }
    });
  }
  for (auto& th : threads) th.join();
  const std::vector<Sample> all = model->corrections();
  ASSERT_EQ(all.size(), 8u);
  const ModelWeights want = train_model(all);
  EXPECT_EQ(model->weights(), want);
  EXPECT_EQ(get("model.json"), write_model_file(want));
  auto on_disk = read_samples(get("corrections.json"));
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(*on_disk, all);
}

TEST_F(ModelStore, InMemoryModelNeverTouchesTheDisk) {
  MlModel model(std::nullopt, std::nullopt, train_model({}), {});
  EXPECT_TRUE(add_correction_and_retrain(model, "vlc", "film", "idle"));
  EXPECT_EQ(model.corrections().size(), 1u);
  EXPECT_FALSE(fs::exists(dir_));
}

// A correction whose label is out of range (1e39 reads as infinity) used to
// make the retrain write a model of NaN, `"bias":null,"weights":[]`, which
// never reads back: every later start trained again from the seed.
TEST_F(ModelStore, UnsoundCorrectionsAreSkippedAndTheModelStaysReadable) {
  put("corrections.json",
      R"([{"app":"code","title":"main.cpp","label":1},)"
      R"({"app":"figma","title":"x","label":1e39},)"
      R"({"app":"vlc","title":"film","label":0.0}])");
  auto model = load_ml_model(files_, dir_);
  const std::vector<Sample> sound = {{"code", "main.cpp", 1.0f}, {"vlc", "film", 0.0f}};
  EXPECT_EQ(model->corrections(), sound);
  const auto logged = lines();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_TRUE(logged[0].starts_with("[ML] skipped 1 unusable corrections in " +
                                    (dir_ / "corrections.json").string() + " (correction 2: "))
      << logged[0];
  EXPECT_EQ(logged[1], kNoModel + "2 corrections)");
  EXPECT_EQ(get("model.json"), write_model_file(train_model(sound)));

  ASSERT_TRUE(add_correction_and_retrain(*model, "code", "notes.md", "productive"));
  std::vector<Sample> want = sound;
  want.push_back({"code", "notes.md", 1.0f});
  auto file = read_model_file(get("model.json"));
  ASSERT_TRUE(file) << file.error();
  EXPECT_EQ(model_weights_from_file(*file), train_model(want));
  EXPECT_EQ(read_samples(get("corrections.json")).value(), want);

  // The next start takes the saved model as it is.
  clear_lines();
  FakeFiles fresh;
  auto next = load_ml_model(fresh, dir_);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(next->weights(), train_model(want));
}

TEST_F(ModelStore, EachKindOfUnsoundCorrectionIsSkipped) {
  const char* unsound[] = {
      R"({"app":"a","title":"t","label":0.5})",
      R"({"app":"a","title":"t","label":-1})",
      R"({"app":"a","title":"t","label":"productive"})",
      R"({"app":"a","label":1})",
      R"({"app":null,"title":"t","label":1})",
      R"({"app":"a","title":7,"label":1})",
      R"(["a","t"])",
      R"(["a","t",1,2])",
      R"(["a","t",1e39])",
      R"(12)",
      R"(null)",
  };
  for (const char* entry : unsound) {
    SCOPED_TRACE(entry);
    put("corrections.json",
        std::string(R"([["a","t",1],)") + entry + R"(,{"title":"u","app":"b","label":-0.0}])");
    clear_lines();
    auto model = load_ml_model(files_, dir_);
    EXPECT_EQ(model->corrections(), (std::vector<Sample>{{"a", "t", 1.0f}, {"b", "u", 0.0f}}));
    const auto logged = lines();
    ASSERT_FALSE(logged.empty());
    EXPECT_TRUE(logged[0].starts_with("[ML] skipped 1 unusable corrections in ")) << logged[0];
    EXPECT_FALSE(fs::exists(dir_ / "corrections.json.bad"));
  }
}

TEST_F(ModelStore, AModelThatWouldNotReadBackIsNeverWritten) {
  auto model = load_ml_model(files_, dir_);
  const std::string saved = get("model.json");
  ModelWeights broken = train_model({});
  broken.weights[42] = std::numeric_limits<float>::infinity();
  clear_lines();
  save_ml_model(*model, broken);
  const auto logged = lines();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].starts_with("[ML] failed to serialize model: ")) << logged[0];
  EXPECT_EQ(get("model.json"), saved);
}

// The set-up waits on the UI thread for these reads: a damaged file is
// refused in time linear in its size, and one far larger than its format can
// need is refused by its size, unread.
TEST_F(ModelStore, LargeDamagedFilesAreRefusedWithoutStallingTheStart) {
  // 900 KB of objects where weight pairs belong took half a minute to refuse.
  std::string objects = R"({"version":1,"dim":16384,"bias":0,"weights":[[1,0.5],[)";
  while (objects.size() < 900'000) objects += "{},";
  objects += "{}]]}";
  auto refusing = std::async(std::launch::async, [&] { return read_model_file(objects).ok(); });
  // A guard against the stall only, far above the milliseconds the read takes
  // (the classifier benchmark measures those).
  ASSERT_EQ(refusing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_FALSE(refusing.get());
  put("model.json", objects);
  EXPECT_EQ(load_ml_model(files_, dir_)->weights(), train_model({}));
  EXPECT_EQ(lines(), std::vector<std::string>{kNoModel + "0 corrections)"});

  // A sound model padded past the size bound.
  std::string padded = write_model_file(train_model({}));
  padded.resize(kMaxModelFileBytes + 1, ' ');
  put("model.json", padded);
  clear_lines();
  (void)load_ml_model(files_, dir_);
  EXPECT_EQ(lines(), std::vector<std::string>{kNoModel + "0 corrections)"});
  EXPECT_EQ(get("model.json"), write_model_file(train_model({})));

  // Corrections past their bound are moved aside as unreadable, unread.
  put("corrections.json", "[]");
  fs::resize_file(dir_ / "corrections.json", kMaxCorrectionsFileBytes + 1);
  clear_lines();
  (void)load_ml_model(files_, dir_);
  const auto logged = lines();
  ASSERT_FALSE(logged.empty());
  EXPECT_TRUE(logged[0].ends_with(": file too large: " + std::to_string(kMaxCorrectionsFileBytes + 1) +
                                  " bytes, at most " + std::to_string(kMaxCorrectionsFileBytes)))
      << logged[0];
  EXPECT_TRUE(fs::exists(dir_ / "corrections.json.bad"));
}

// A named pipe without a writer in place of a data file used to block the
// start for ever: opening it for reading waits for a writer.
TEST_F(ModelStore, APipeInPlaceOfAFileIsReportedAndReadAsMissing) {
  fs::create_directories(dir_);
  ASSERT_EQ(::mkfifo((dir_ / "corrections.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir_ / "model.json").c_str(), 0600), 0);
  std::shared_ptr<MlModel> model;
  {
    PipeRescue corrections(dir_ / "corrections.json", O_WRONLY);
    PipeRescue weights(dir_ / "model.json", O_WRONLY);
    model = load_ml_model(files_, dir_);
    EXPECT_FALSE(corrections.rescued() || weights.rescued()) << "the start waited on a pipe";
  }
  EXPECT_TRUE(model->corrections().empty());
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "[ML] corrections " + (dir_ / "corrections.json").string() +
                             " is not a regular file; read as none",
                         "[ML] model " + (dir_ / "model.json").string() +
                             " is not a regular file; read as none",
                         kNoModel + "0 corrections)"}));
  EXPECT_FALSE(fs::exists(dir_ / "corrections.json.bad"));
  // The trained model took the pipe's place.
  EXPECT_EQ(get("model.json"), write_model_file(train_model({})));
}

// A correction names a window as the monitor saw it; longer texts are cut to
// the monitor's limit, which keeps the file within the size it is read at.
TEST_F(ModelStore, CorrectionTextsAreCutToTheWindowTextLimit) {
  auto model = load_ml_model(files_, dir_);
  const std::string long_title(600, 't');
  ASSERT_TRUE(add_correction_and_retrain(*model, "code", long_title, "productive"));
  EXPECT_EQ(model->corrections().back().title, std::string(kMaxCorrectionTextUnits, 't'));
}

}  // namespace
}  // namespace corvane
