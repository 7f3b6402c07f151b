#include "classifier/ml/model_files.h"

#include <array>
#include <cmath>

#include "classifier/ml/strict_json.h"
#include "common/json_read.h"

namespace corvane {
namespace {

using json_read::Field;
using json_read::Json;
using json_read::RecordShape;

constexpr std::array<Field<Sample>, 3> kSampleFields = {{
    {"app", true, true, &json_read::into<Sample, &Sample::app, &json_read::text>},
    {"title", true, true, &json_read::into<Sample, &Sample::title, &json_read::text>},
    {"label", true, true, &json_read::into<Sample, &Sample::label, &read_f32>},
}};
constexpr RecordShape<Sample> kSampleShape{"struct Sample", "struct Sample with 3 elements",
                                           kSampleFields};
constexpr std::array<std::string_view, 3> kSampleKeys = {"app", "title", "label"};

}  // namespace

std::vector<std::pair<uint32_t, float>> sparse_weights(const ModelWeights& model) {
  std::vector<std::pair<uint32_t, float>> pairs;
  for (uint32_t slot = 0; slot < model.weights.size(); ++slot) {
    const float w = model.weights[slot];
    if (std::fabs(w) > kSparseWeightThreshold) pairs.emplace_back(slot, w);
  }
  return pairs;
}

std::string write_model_file(const ModelWeights& model) {
  JsonWriter w;
  w.begin_object();
  w.key("version").u64(kModelFileVersion);
  w.key("dim").u64(FEATURE_DIM);
  w.key("bias").f32(model.bias);
  w.key("weights").begin_array();
  for (const auto& [slot, weight] : sparse_weights(model)) {
    w.begin_array().u64(slot).f32(weight).end_array();
  }
  w.end_array();
  w.end_object();
  return w.take();
}

Result<std::string> model_file_text(const ModelWeights& model) {
  std::string text = write_model_file(model);
  auto back = read_model_file(text);
  if (!back) return make_error("the model does not read back: " + back.error());
  return text;
}

ModelWeights model_weights_from_file(const ModelFile& file) {
  ModelWeights model;
  model.bias = file.bias;
  for (const auto& [slot, weight] : file.weights) {
    if (slot < FEATURE_DIM) model.weights[slot] = weight;
  }
  return model;
}

void write_sample(JsonWriter& w, const Sample& sample) {
  w.begin_object();
  w.key("app").string(sample.app);
  w.key("title").string(sample.title);
  w.key("label").f32(sample.label);
  w.end_object();
}

std::string write_samples(const std::vector<Sample>& samples) {
  JsonWriter w;
  w.begin_array();
  for (const Sample& s : samples) write_sample(w, s);
  w.end_array();
  return w.take();
}

Result<Sample> read_sample(const Json& v) { return json_read::record(v, kSampleShape); }

Result<std::vector<Sample>> read_samples(std::string_view text) {
  auto json = parse_json_strict(text, RecordKeys{1, kSampleKeys});
  if (!json) return std::move(json).take_error();
  return json_read::list_of<&read_sample>(*json);
}

}  // namespace corvane
