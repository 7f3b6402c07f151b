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
#include <vector>

#include "classifier/ml/model_files.h"
#include "classifier/ml/model_store_fixture.h"
#include "classifier/ml/training.h"
#include "common/log.h"
#include "platform/fake/fake_files.h"
#include "platform/fake/pipe_rescue.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing_support::kNoModel;
using testing_support::ModelStore;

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


TEST_F(ModelStore, InMemoryModelNeverTouchesTheDisk) {
  MlModel model(std::nullopt, std::nullopt, train_model({}), {});
  EXPECT_TRUE(add_correction_and_retrain(model, "vlc", "film", "idle"));
  EXPECT_EQ(model.corrections().size(), 1u);
  EXPECT_FALSE(fs::exists(dir_));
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

}  // namespace
}  // namespace corvane
