#include "classifier/ml/model_store.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "classifier/ml/model_files.h"
#include "classifier/ml/training.h"
#include "common/log.h"
#include "text/utf16_cut.h"

namespace corvane {
namespace {

constexpr const char* kModelFileName = "model.json";
constexpr const char* kCorrectionsFileName = "corrections.json";

void keep_newest(std::vector<Sample>& corrections) {
  if (corrections.size() <= MAX_CORRECTIONS) return;
  corrections.erase(corrections.begin(),
                    corrections.end() - static_cast<std::ptrdiff_t>(MAX_CORRECTIONS));
}

std::filesystem::path bad_path_for(const std::filesystem::path& path) {
  std::filesystem::path bad = path;
  bad += ".bad";
  return bad;
}

// A file that exists but cannot be used is moved aside, so that the next
// correction starts a new file instead of destroying the user's old ones.
// Single corrections that cannot be used are left out (the next save drops
// them); everything else in the file is kept.
std::vector<Sample> load_corrections(Files& files, const std::filesystem::path& path) {
  auto file = files.read(path, kMaxCorrectionsFileBytes);
  std::string problem;
  if (file) {
    if (file->not_regular) {
      log_line("[ML] corrections " + path.string() + " is not a regular file; read as none");
    }
    if (file->missing) return {};
    auto read = read_corrections(file->text);
    if (read) {
      if (read->skipped > 0) {
        log_line("[ML] skipped " + std::to_string(read->skipped) + " unusable corrections in " +
                 path.string() + " (" + read->first_skipped + ")");
      }
      keep_newest(read->samples);
      return std::move(read->samples);
    }
    problem = read.error();
  } else {
    problem = file.error();
  }
  const std::filesystem::path bad = bad_path_for(path);
  if (Status moved = files.rename(path, bad); !moved) {
    log_line("[ML] could not move aside unreadable corrections " + path.string() + ": " +
             moved.error());
    return {};
  }
  log_line("[ML] unreadable corrections " + path.string() + " moved aside to " + bad.string() +
           ": " + problem);
  return {};
}

std::optional<ModelWeights> load_weights(Files& files, const std::filesystem::path& path) {
  auto file = files.read(path, kMaxModelFileBytes);
  if (file && file->not_regular) {
    log_line("[ML] model " + path.string() + " is not a regular file; read as none");
  }
  if (!file || file->missing) return std::nullopt;
  auto parsed = read_model_file(file->text);
  if (!parsed) return std::nullopt;
  if (parsed->version != kModelFileVersion || parsed->dim != FEATURE_DIM) return std::nullopt;
  return model_weights_from_file(*parsed);
}

}  // namespace

std::shared_ptr<MlModel> load_ml_model(Files& files, std::filesystem::path folder) {
  if (Status made = files.create_private_folder(folder); !made) {
    log_line("[ML] could not create model dir " + folder.string() + ": " + made.error());
  }

  std::filesystem::path model_path = folder / kModelFileName;
  std::filesystem::path corrections_path = folder / kCorrectionsFileName;
  std::vector<Sample> corrections = load_corrections(files, corrections_path);
  std::optional<ModelWeights> weights = load_weights(files, model_path);
  const bool trained = !weights.has_value();
  if (trained) {
    log_line("[ML] no cached model \u2014 training from seed (" +
             std::to_string(corrections.size()) + " corrections)");
    weights = train_model(corrections);
  }
  auto model = std::make_shared<MlModel>(std::move(model_path), std::move(corrections_path),
                                         std::move(*weights), std::move(corrections), &files);
  if (trained) save_ml_model(*model, model->weights());
  return model;
}

std::shared_ptr<MlModel> unsaved_ml_model() {
  return std::make_shared<MlModel>(std::nullopt, std::nullopt, train_model({}),
                                   std::vector<Sample>{});
}

void save_ml_model(const MlModel& model, const ModelWeights& weights) {
  if (!model.model_path() || model.files() == nullptr) return;
  const std::filesystem::path& path = *model.model_path();
  // A file that would not read back would cost the learned model at the next
  // start: the old file stays instead.
  auto text = model_file_text(weights);
  if (!text) {
    log_line("[ML] failed to serialize model: " + text.error());
    return;
  }
  Status saved = model.files()->replace(path, *text);
  if (!saved) log_line("[ML] failed to write model " + path.string() + ": " + saved.error());
}

Status add_correction_and_retrain(MlModel& model, std::string_view app, std::string_view title,
                                  std::string_view label) {
  float target;
  if (label == "productive") {
    target = 1.0f;
  } else if (label == "idle") {
    target = 0.0f;
  } else {
    log_line("[ML] ignoring correction with non-binary label '" + std::string(label) + "'");
    return {};
  }

  Status persisted = model.update_corrections([&](std::vector<Sample>& corrections) -> Status {
    corrections.push_back(Sample{text::cut_to_utf16_units(app, kMaxCorrectionTextUnits),
                                 text::cut_to_utf16_units(title, kMaxCorrectionTextUnits), target});
    keep_newest(corrections);
    if (!model.corrections_path() || model.files() == nullptr) return {};
    const std::filesystem::path& path = *model.corrections_path();
    Status written = model.files()->replace(path, write_samples(corrections));
    if (written) return {};
    log_line("[ML] failed to write corrections " + path.string() + ": " + written.error());
    return make_error("the correction could not be saved: " + written.error());
  });

  // Taking the copy under the retrain lock makes the last retrain to run the
  // one that has seen every correction appended before it.
  auto retraining = model.retrain_lock();
  const std::vector<Sample> corrections = model.corrections();
  ModelWeights weights = train_model(corrections);
  save_ml_model(model, weights);
  model.replace_weights(std::move(weights));
  retraining.unlock();
  log_line("[ML] retrained on seed + " + std::to_string(corrections.size()) + " corrections");
  return persisted;
}

}  // namespace corvane
