#include "session_log/session_recorder.h"

#include <system_error>

#include "session_log/harness_files.h"
#include "session_log/node_key.h"
#include "session_log/record_time.h"
#include "session_log/session_record_json.h"
#include "session_log/sizing_report.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOldLogName = "attribution-debug.log";
constexpr uint64_t kSecondsPerRecord = 5;

// The day-file folder with its parents; private to the user when this call
// makes it. A link in its place is refused: the files would land where
// pruning never looks.
Status create_harness_dir(Files& files, const fs::path& dir) { return files.create_private_folder(dir); }

Status write_marker(Files& files, const fs::path& marker) { return files.replace(marker, "on\n"); }

}  // namespace

void SessionRecorder::purge(const fs::path& harness) {
  std::lock_guard<std::mutex> guard(writer_mu_);
  delete_harness_files(harness);
}

// Stamps `record` with the current time and appends it to the day's file.
void SessionRecorder::write(Record record) {
  if (!enabled_.load()) return;
  const fs::path* harness = harness_dir_.get();
  const Clock* clock = clock_.load();
  Files* files = files_.load();
  if (harness == nullptr || clock == nullptr || files == nullptr) return;
  RecordStamp stamp = record_stamp_now(*clock);
  record.t = std::move(stamp.t);
  record.ms = stamp.ms;
  std::string line = session_record_json(record);
  line += '\n';
  const fs::path file = *harness / (stamp.day + ".jsonl");

  std::lock_guard<std::mutex> guard(writer_mu_);
  if (!enabled_.load()) return;  // turned off while this record was being built
  // Opened and closed per record so nothing stays buffered and the files can
  // be read or deleted at any time. A link in the file's place is not
  // followed; the record is then lost, as on any other failure.
  (void)files->append(file, line);
}

void SessionRecorder::open(Files& files, const fs::path& app_data_dir, const Clock& clock) {
  const fs::path harness = app_data_dir / kHarnessFolderName;
  if (!harness_dir_.set(harness)) return;
  clock_.store(&clock);
  files_.store(&files);
  data_dir_.set(app_data_dir);
  std::error_code ec;
  fs::remove(app_data_dir / kOldLogName, ec);
  if (!fs::exists(app_data_dir / kRecordingMarkerName, ec)) {
    purge(harness);
    return;
  }
  if (!create_harness_dir(files, harness)) return;
  enabled_.store(true);
  prune_harness_files(harness);
}

Status SessionRecorder::set_diagnostics(bool enabled) {
  const fs::path* log_dir = data_dir_.get();
  const fs::path* harness = harness_dir_.get();
  Files* files = files_.load();
  if (log_dir == nullptr || harness == nullptr || files == nullptr) {
    return make_error(std::string(kNotInitialised));
  }
  const fs::path marker = *log_dir / kRecordingMarkerName;
  if (enabled) {
    if (Status st = create_harness_dir(*files, *harness); !st) return st;
    if (Status st = write_marker(*files, marker); !st) return st;
    enabled_.store(true);
    prune_harness_files(*harness);
    return {};
  }
  enabled_.store(false);
  std::error_code marker_ec;
  fs::remove(marker, marker_ec);  // a missing marker is no failure
  purge(*harness);
  if (marker_ec) return make_error(errno_text(marker_ec.value()));
  return {};
}

std::string SessionRecorder::sizing_report() const {
  if (!enabled_.load()) return std::string(kRecordingOffReport);
  const fs::path* harness = harness_dir_.get();
  if (harness == nullptr) return std::string(kNotInitialised);
  // Streamed: a full folder's records need not all be held on this thread.
  return folder_sizing_report(*harness, kSecondsPerRecord);
}

void SessionRecorder::record_note(std::string_view text) {
  if (!enabled_.load()) return;
  Record record;
  record.node_key = "session";
  record.evidence.reason = text;
  write(std::move(record));
}

void SessionRecorder::record_poll(const PollRecord& poll) {
  if (!enabled_.load()) return;
  Record record;
  record.node_key = make_node_key(poll.host, poll.section, poll.app, poll.title);
  record.raw_title = poll.title;
  record.host = poll.host;
  record.section = poll.section;
  record.exe = poll.app;
  record.decision = poll.decision;
  record.target_id = poll.target;
  record.evidence = poll.evidence;
  record.user_action = UserAction::none;
  record.input_idle_ms = poll.input_idle_ms;
  record.focus_transition = poll.focus_transition;
  write(std::move(record));
}

void SessionRecorder::record_user_action(std::string_view node_key, UserAction action,
                                         const std::optional<std::string>& target) {
  if (!enabled_.load()) return;
  Record record;
  record.node_key = node_key;
  record.user_action = action;
  record.user_action_target = target;
  write(std::move(record));
}

}  // namespace corvane
