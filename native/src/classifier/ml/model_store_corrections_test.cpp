#include "classifier/ml/model_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "classifier/ml/model_files.h"
#include "classifier/ml/model_store_fixture.h"
#include "classifier/ml/training.h"
#include "common/log.h"
#include "platform/fake/fake_files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing_support::kNoModel;
using testing_support::ModelStore;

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
