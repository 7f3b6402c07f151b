#include "classifier/ml/model_files.h"

#include <gtest/gtest.h>

#include <string>

#include "common/json_nesting_test_support.h"
#include "common/json_parse.h"

namespace corvane {
namespace {

TEST(ModelFile, WriterShapeAndSparseThreshold) {
  ModelWeights w;
  w.bias = -0.41f;
  w.weights[17] = 0.83f;
  w.weights[902] = -1.2f;
  w.weights[3] = 0.00001f;   // not above the threshold: left out
  w.weights[4] = -0.00002f;  // written
  w.weights[5] = 1.0f;
  EXPECT_EQ(write_model_file(w),
            "{\"version\":1,\"dim\":16384,\"bias\":-0.41,\"weights\":[[4,-0.00002],[5,1.0],"
            "[17,0.83],[902,-1.2]]}");
  w.bias = std::numeric_limits<float>::infinity();
  EXPECT_EQ(write_model_file(w).substr(0, 40), "{\"version\":1,\"dim\":16384,\"bias\":null,\"we");
}

TEST(ModelFile, RoundTripKeepsEveryWeightBitForBit) {
  ModelWeights w;
  w.bias = 0.1f;
  for (uint32_t s = 0; s < FEATURE_DIM; s += 97) w.weights[s] = 1.0f / static_cast<float>(s + 3);
  auto file = read_model_file(write_model_file(w));
  ASSERT_TRUE(file) << file.error();
  EXPECT_EQ(model_weights_from_file(*file), w);
}

TEST(ModelFile, Reader) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[1,0.25]]})", true},
      {R"({"weights":[],"bias":0,"extra":{"any":[null]},"dim":16384,"version":1})", true},
      {R"([1,16384,0.5,[[1,0.25],[2,-1]]])", true},
      {R"({"version":1,"dim":16384,"bias":0.5})", false},                           // missing
      {R"({"version":1,"version":1,"dim":16384,"bias":0.5,"weights":[]})", false},  // duplicate
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[],"x":1,"x":{"y":1,"y":2}})", true},
      {R"({"version":1,"dim":16384,"bias":null,"weights":[]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[1,null]]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[1,0.5,2]]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[1]]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[-1,0.5]]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[[1.5,0.5]]})", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[{"slot":1}]})", false},
      {R"({"version":1.0,"dim":16384,"bias":0.5,"weights":[]})", false},
      {R"({"version":"1","dim":16384,"bias":0.5,"weights":[]})", false},
      {R"([1,16384,0.5])", false},
      {R"([1,16384,0.5,[],5])", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[]} trailing)", false},
      {R"({"version":1,"dim":16384,"bias":0.5,"weights":[)", false},
      {"", false},
      // Numbers beyond the float range would make the model NaN.
      {R"({"version":1,"dim":16384,"bias":1e39,"weights":[]})", false},
      {R"({"version":1,"dim":16384,"bias":0,"weights":[[1,-1e39]]})", false},
      {R"({"version":1,"dim":16384,"bias":0,"weights":[[1,0.5],[{},{}]]})", false},
      {R"({"version":1,"dim":16384,"bias":0,"weights":[[1,0.5]],"extra":[{},{"a":1,"a":2}]})", true},
      {R"([1,16384,0.5,[],{}])", false},
      {R"("model")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_model_file(c.text).ok(), c.ok);
  }
}

TEST(ModelFile, OutOfRangeSlotsSkippedAndLaterPairsWin) {
  auto file = read_model_file(
      R"({"version":1,"dim":16384,"bias":-1,"weights":[[7,0.5],[16384,9],[4294967295,9],[7,-0.25]]})");
  ASSERT_TRUE(file) << file.error();
  const ModelWeights w = model_weights_from_file(*file);
  EXPECT_EQ(w.bias, -1.0f);
  EXPECT_EQ(w.weights[7], -0.25f);
  float sum = 0;
  for (float x : w.weights) sum += x;
  EXPECT_EQ(sum, -0.25f);
}

TEST(Corrections, WriterAndReaderRoundTrip) {
  const std::vector<Sample> samples = {
      {"code", "main.cpp \u2014 corvane", 1.0f},
      {"ed \"x\"", "back\\slash\ttab\nline \x01 bell", 0.0f},
  };
  const std::string text = write_samples(samples);
  EXPECT_TRUE(
      text.starts_with("[{\"app\":\"code\",\"title\":\"main.cpp \u2014 corvane\",\"label\":1.0},"))
      << text;
  EXPECT_NE(text.find("\\u0001"), std::string::npos);
  auto back = read_samples(text);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, samples);
  EXPECT_EQ(write_samples({}), "[]");
}

// The start-up reader keeps the sound corrections and counts the others; only
// a text that is no array of records, or repeats a field, fails whole.
TEST(Corrections, StartUpReaderSkipsUnsoundEntries) {
  struct Case {
    const char* text;
    bool ok;
    size_t kept;
    size_t skipped;
    const char* first_skipped;
  };
  const Case cases[] = {
      {R"([{"app":"a","title":"t","label":1},["b","u",0.0]])", true, 2, 0, ""},
      {R"([{"app":"a","title":"t","label":1e39},["b","u",0],{"title":"t"}])", true, 1, 2,
       "correction 1: invalid label: number `1e39`, expected 0 or 1"},
      {R"([7,{"app":"a","title":{"x":[1]},"label":1},["a","t",1,2],["a","t"]])", true, 0, 4,
       "correction 1: invalid type: integer `7`, expected struct Sample"},
      {R"([{"app":"a","title":"t","label":1,"note":{"app":1,"app":2}}])", true, 1, 0, ""},
      {R"([{"app":"a","app":"b","title":"t","label":1}])", false, 0, 0, ""},
      {R"({"app":"a","title":"t","label":1})", false, 0, 0, ""},
      {R"([{"app":"a","title":"t","label":1})", false, 0, 0, ""},
      {"", false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = read_corrections(c.text);
    ASSERT_EQ(got.ok(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(got->samples.size(), c.kept);
    EXPECT_EQ(got->skipped, c.skipped);
    EXPECT_EQ(got->first_skipped, c.first_skipped);
  }
}

TEST(Corrections, Reader) {
  struct Case {
    const char* text;
    bool ok;
    size_t count;
    float first_label;
  };
  const Case cases[] = {
      {R"([{"app":"a","title":"t","label":1}])", true, 1, 1.0f},
      {R"([{"label":0,"title":"t","app":"a","note":"x"}])", true, 1, 0.0f},
      {R"([["a","t",1.0],{"app":"b","title":"u","label":0.0}])", true, 2, 1.0f},
      {R"([])", true, 0, 0.0f},
      {R"([{"app":"a","title":"t","label":"productive"}])", false, 0, 0},
      {R"([{"app":"a","title":"t","label":1},{"app":"b","app":"c","title":"t","label":1}])", false,
       0, 0},
      {R"([{"app":"a","title":"t"}])", false, 0, 0},
      {R"([{"app":"a","title":"t","label":1,"n":1,"n":2}])", true, 1, 1.0f},
      {R"([{"app":"a","title":"t","label":1,"n":{"app":1,"app":2}}])", true, 1, 1.0f},
      {R"([["a","t"]])", false, 0, 0},
      {R"([["a","t",1,2]])", false, 0, 0},
      {R"({"app":"a","title":"t","label":1})", false, 0, 0},
      {R"([{"app":null,"title":"t","label":1}])", false, 0, 0},
      {"not json", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = read_samples(c.text);
    ASSERT_EQ(got.ok(), c.ok);
    if (!c.ok) continue;
    ASSERT_EQ(got->size(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(got->front().label, c.first_label);
    }
  }
}

// Both files are refused whole when a value nests past the bound, even in a
// key the reader skips: the parse ends before any value is built or walked.
TEST(ModelFiles, RefuseNestingPastTheBound) {
  using testing_support::nested_arrays;
  struct Case {
    const char* name;
    std::string text;
    bool corrections;
    bool ok;
  };
  const std::string model_head = R"({"version":1,"dim":16384,"bias":0.5,"weights":[],"extra":)";
  const std::string sample_head = R"([{"app":"a","title":"t","label":1,"extra":)";
  const Case cases[] = {
      {"model at the bound", model_head + nested_arrays(kMaxJsonDepth - 1) + "}", false, true},
      {"model past it", model_head + nested_arrays(kMaxJsonDepth) + "}", false, false},
      {"model 200000 deep", model_head + nested_arrays(200000) + "}", false, false},
      {"corrections at the bound", sample_head + nested_arrays(kMaxJsonDepth - 2) + "}]", true, true},
      {"corrections past it", sample_head + nested_arrays(kMaxJsonDepth - 1) + "}]", true, false},
      {"corrections 200000 deep", sample_head + nested_arrays(200000) + "}]", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto error_of = [](const auto& got) { return got.ok() ? std::string() : got.error(); };
    const std::string error = c.corrections ? error_of(read_samples(c.text)) : error_of(read_model_file(c.text));
    EXPECT_EQ(error, c.ok ? "" : "invalid JSON text: nested deeper than 128 levels");
  }
}

}  // namespace
}  // namespace corvane
