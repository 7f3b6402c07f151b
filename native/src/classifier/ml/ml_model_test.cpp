#include "classifier/ml/ml_model.h"

#include <gtest/gtest.h>

#include "classifier/ml/model_files.h"
#include "classifier/ml/training.h"

namespace corvane {
namespace {

MlModel in_memory(ModelWeights weights) {
  return MlModel(std::nullopt, std::nullopt, std::move(weights), {});
}

TEST(MlPredict, ZeroModelIsUndecidedAndProductive) {
  const MlModel model = in_memory(ModelWeights{});
  const ClassificationResult r = ml_predict(model, "vlc", "movie");
  EXPECT_EQ(r.label, "productive");
  EXPECT_EQ(r.source, "ml");
  EXPECT_EQ(r.reason, "ml p=0.50");
  EXPECT_FLOAT_EQ(r.confidence, 0.55f);
}

TEST(MlPredict, ScoreAndConfidence) {
  struct Case {
    float bias;
    float slot_weight;  // on every slot of "t=alpha"
    const char* title;
    const char* label;
    const char* reason;
    float confidence;
  };
  const uint32_t slot = feature_slot("t=alpha");
  const Case cases[] = {
      // No slots at all: the bias alone decides.
      {-2.0f, 5.0f, "a - b", "idle", "ml p=0.12", (0.5f - 0.11920292f) * 2 * 0.4f + 0.55f},
      {0.0f, 2.0f, "alpha", "productive", "ml p=0.88", (0.88079708f - 0.5f) * 2 * 0.4f + 0.55f},
      {-1.0f, 1.0f, "alpha", "productive", "ml p=0.50", 0.55f},  // p exactly 0.5
      {0.0f, -40.0f, "alpha", "idle", "ml p=0.00", 0.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ModelWeights w;
    w.bias = c.bias;
    w.weights[slot] = c.slot_weight;
    const MlModel model = in_memory(w);
    const ClassificationResult r = ml_predict(model, "", c.title);
    EXPECT_EQ(r.label, c.label);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_NEAR(r.confidence, c.confidence, 1e-6);
  }
}

TEST(Training, SamplesAndClassBalance) {
  const TrainingSet seed_only = build_training_set({});
  ASSERT_EQ(seed_only.size(), 351u);
  size_t pos = 0;
  for (float t : seed_only.targets) pos += t >= 0.5f ? 1 : 0;
  EXPECT_EQ(pos, 270u);
  EXPECT_EQ(seed_only.size() - pos, 81u);
  // " / x" yields no token, yet it is a sample (it trains the bias).
  EXPECT_TRUE(seed_only.slots_of(198 + 73 + 18).empty());

  const TrainingSet with = build_training_set({{"Foo", "Bar baz", 0.0f}});
  ASSERT_EQ(with.size(), 352u);
  const auto last = with.slots_of(351);
  EXPECT_EQ(std::vector<uint32_t>(last.begin(), last.end()), extract_features("Foo", "Bar baz"));
  EXPECT_EQ(with.targets.back(), 0.0f);
}

TEST(Training, IsDeterministicAndLearnsTheCatalogue) {
  const std::vector<Sample> corrections = {{"notepad", "Film night plans", 0.0f},
                                           {"notepad", "Sprint retro notes", 1.0f}};
  const ModelWeights a = train_model(corrections);
  const ModelWeights b = train_model(corrections);
  EXPECT_EQ(write_model_file(a), write_model_file(b));
  EXPECT_NE(write_model_file(a), write_model_file(train_model({})));

  const MlModel model = in_memory(a);
  EXPECT_EQ(ml_predict(model, "chrome", "YouTube - cats").label, "idle");
  EXPECT_EQ(ml_predict(model, "chrome", "Netflix").label, "idle");
  EXPECT_EQ(ml_predict(model, "code", "main.cpp").label, "productive");
  EXPECT_EQ(ml_predict(model, "chrome", "PLX-7 - Jira").label, "productive");
  EXPECT_EQ(ml_predict(model, "notepad", "Film night plans").label, "idle");
}

}  // namespace
}  // namespace corvane
