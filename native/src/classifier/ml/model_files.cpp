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

Result<float> read_finite_f32(const Json& v) {
  auto f = read_f32(v);
  if (f && !std::isfinite(*f)) return make_error(json_read::invalid_value(v, "a finite f32"));
  return f;
}

Result<std::pair<uint32_t, float>> read_weight_pair(const Json& v) {
  if (!v.is_array()) return make_error(json_read::invalid_type(v, "a tuple of size 2"));
  if (v.size() != 2) return make_error(json_read::invalid_length(v.size(), "a tuple of size 2"));
  auto slot = json_read::u32(v[0]);
  if (!slot) return std::move(slot).take_error();
  auto weight = read_finite_f32(v[1]);
  if (!weight) return std::move(weight).take_error();
  return std::pair<uint32_t, float>{*slot, *weight};
}

constexpr std::array<Field<ModelFile>, 4> kModelFileFields = {{
    {"version", true, true, &json_read::into<ModelFile, &ModelFile::version, &json_read::u32>},
    {"dim", true, true, &json_read::into<ModelFile, &ModelFile::dim, &json_read::u64>},
    {"bias", true, true, &json_read::into<ModelFile, &ModelFile::bias, &read_finite_f32>},
    {"weights", true, true,
     &json_read::into<ModelFile, &ModelFile::weights, &json_read::list_of<&read_weight_pair>>},
}};
constexpr RecordShape<ModelFile> kModelFileShape{
    "struct ModelFile", "struct ModelFile with 4 elements", kModelFileFields};

constexpr std::array<std::string_view, 4> kModelFileKeys = {"version", "dim", "bias", "weights"};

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

Result<ModelFile> read_model_file(std::string_view text) {
  auto json = parse_json_strict(text, RecordKeys{0, kModelFileKeys});
  if (!json) return std::move(json).take_error();
  return json_read::record(*json, kModelFileShape);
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

Result<CorrectionsRead> read_corrections(std::string_view text) {
  auto json = parse_json_strict(text, RecordKeys{1, kSampleKeys});
  if (!json) return std::move(json).take_error();
  if (!json->is_array()) return make_error(json_read::invalid_type(*json, "a sequence"));
  CorrectionsRead out;
  out.samples.reserve(json->size());
  size_t position = 0;
  for (const Json& entry : *json) {
    ++position;
    auto sample = read_sample(entry);
    std::string problem;
    if (!sample) {
      problem = sample.error();
    } else if (sample->label != 1.0f && sample->label != 0.0f) {
      // Training takes the label as its target: anything else (1e39 reads as
      // infinity) would make every weight NaN.
      problem = json_read::invalid_value(entry.is_array() ? entry.at(2) : entry.at("label"),
                                         "a label of 0 or 1");
    } else {
      sample->label = sample->label == 1.0f ? 1.0f : 0.0f;  // -0.0 is 0
      out.samples.push_back(std::move(*sample));
      continue;
    }
    if (out.skipped++ == 0) out.first_skipped = "correction " + std::to_string(position) + ": " + problem;
  }
  return out;
}

}  // namespace corvane
