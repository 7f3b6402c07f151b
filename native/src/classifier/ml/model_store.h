// The learned model's life on disk: loading it (or training it from the seed
// when there is no usable model.json), saving it after a retrain, and taking
// a user's correction. Every problem is one "[ML] " line and never stops the
// program: a lost model is retrained, and corrections.json, the only data
// here that cannot be rebuilt, is never overwritten while it is unreadable
// (it is moved aside to corrections.json.bad first). Single corrections that
// could not be trained on (a label other than 0 or 1, a text missing) are
// left out with one line for the file; a pipe or anything else that is no
// regular file in a file's place is read as no file, without waiting.
//
// Thread rules: `add_correction_and_retrain` may be called from any thread
// and blocks for a whole retrain (tens of milliseconds with 5000
// corrections), so run it off the threads that serve polls and commands.
// Concurrent calls are serialised; the model trained last includes every
// correction recorded before it, and it is the one kept and saved.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "classifier/ml/ml_model.h"
#include "common/result.h"

namespace corvane {

// Creates the folder if needed; never fails (falls back to training). The
// model reads and saves through `files`, which must outlive it.
std::shared_ptr<MlModel> load_ml_model(Files& files, std::filesystem::path folder);

// A model trained from the seed that is never saved, for a run without a
// data folder: corrections then last as long as the process.
std::shared_ptr<MlModel> unsaved_ml_model();

// Writes model.json to the model's `model_path`; failures are logged.
void save_ml_model(const MlModel& model, const ModelWeights& weights);

// `label` must be exactly "productive" or "idle"; any other text is refused
// with a logged line and is no failure. The error result says that
// corrections.json could not be written, in the words a user is shown (the
// correction is kept in memory, the next correction saves it again, and the
// retrain still happens; the old file stays as it was). The caller empties the cache of the
// classifier that uses the model afterwards.
[[nodiscard]] Status add_correction_and_retrain(MlModel& model, std::string_view app,
                                                std::string_view title, std::string_view label);

}  // namespace corvane
