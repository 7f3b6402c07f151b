// A whole data folder as the program finds it at start: model.json,
// corrections.json and today's diagnostics day file, the input's three parts
// split at NUL bytes. The target starts the classifier on them, records one
// correction, opens the recorder and appends one note, then checks what the
// program must keep true whatever it found: the model it saved reads back,
// the correction was kept, and the note reads back as the last record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "classifier/ml/ml_model.h"
#include "classifier/ml/model_files.h"
#include "classifier/ml/model_store.h"
#include "common/log.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/fake_clock.h"
#include "platform/system/linux_files.h"
#include "session_log/record_loader.h"
#include "session_log/session_recorder.h"
#include "text/utf8.h"

namespace {

namespace fs = std::filesystem;

void require(bool holds) {
  if (!holds) std::abort();
}

std::vector<std::string_view> parts_of(std::string_view input) {
  std::vector<std::string_view> parts;
  for (int i = 0; i < 2; ++i) {
    const size_t nul = input.find('\0');
    parts.push_back(input.substr(0, nul));
    input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  }
  parts.push_back(input);
  return parts;
}

bool is_utf8(std::string_view text) {
  std::string again;
  size_t pos = 0;
  while (pos < text.size()) corvane::text::append_utf8(again, corvane::text::next_scalar(text, pos));
  return again == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  static const bool quiet = [] {
    set_log_sink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::vector<std::string_view> parts = parts_of(fuzz::as_text(data, size));
  const fs::path dir = fuzz::scratch_dir() / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir / "classifier");
  fs::create_directories(dir / "harness-c");
  fuzz::write_file(dir / "classifier" / "model.json", parts[0]);
  fuzz::write_file(dir / "classifier" / "corrections.json", parts[1]);
  FakeClock clock;  // 2026-01-05, UTC
  const fs::path day_file = dir / "harness-c" / "2026-01-05.jsonl";
  fuzz::write_file(day_file, parts[2]);
  fuzz::write_file(dir / "diagnostic-recording-enabled", "on\n");

  LinuxFiles files;
  {
    auto model = load_ml_model(files, dir / "classifier");
    const float confidence = ml_predict(*model, "code", "main.cpp").confidence;
    require(confidence >= 0.55f && confidence <= 0.95f);
    (void)add_correction_and_retrain(*model, "code", "main.cpp", "productive");
    auto saved = files.read(dir / "classifier" / "model.json");
    require(saved && !saved->missing);
    require(read_model_file(saved->text).ok() && saved->text == write_model_file(model->weights()));
    auto corrections = files.read(dir / "classifier" / "corrections.json");
    require(corrections && !corrections->missing);
    auto samples = read_samples(corrections->text);
    require(samples.ok() && !samples->empty() && samples->back() == Sample{"code", "main.cpp", 1.0f});
  }
  {
    SessionRecorder recorder;
    recorder.open(files, dir, clock);
    require(recorder.enabled());
    recorder.record_note("fuzz note");
    (void)recorder.sizing_report();
    const std::vector<Record> records = read_session_records(dir / "harness-c");
    if (is_utf8(parts[2])) {
      require(!records.empty() && records.back().evidence.reason == "fuzz note");
    }
  }
  fs::remove_all(dir, ec);
  return 0;
}
