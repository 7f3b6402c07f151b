// corvane-script's requests as they are read and its answers as they are
// written: the strict readers of the fake desktop's records and the one
// writer of whole output lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/json_read.h"
#include "common/result.h"
#include "platform/foreground_source.h"
#include "platform/monitor_info.h"

namespace corvane::script {

using json_read::Json;

std::string json_text(std::string_view s);

// Whole lines to standard output. Diagnostics may come from any thread, so a
// line is written under a lock and flushed at once: a driver that talks to
// the script line by line sees each answer as soon as it exists.
class LineWriter {
 public:
  void write(const std::string& line) {
    std::lock_guard<std::mutex> guard(mu_);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  std::mutex mu_;
};

// Reading a request's values: the strict readers, with the request key put in
// front of the reader's message.
template <typename T>
Result<T> read_key(std::string_view key, Result<T> got) {
  if (got) return got;
  return make_error(std::string(key) + ": " + got.error());
}

// One window of the fake desktop. A window with a label is one of ours: the
// shell reports it under that label and, unless told otherwise, this process
// owns it.
struct ScriptWindow {
  uint64_t handle = 0;
  std::optional<std::string> label;
  std::optional<uint32_t> pid;
  std::optional<std::string> program;  // the image path of its process
  std::optional<int32_t> x, y, width, height;
  bool visible = true;
  bool minimised = false;
  bool maximised = false;
  bool above = false;
  bool cloaked = false;
  bool click_through = false;
};

// A web process of our window `label` failed; `kind` none when unknown.
struct WebFailure {
  std::string label;
  std::optional<int32_t> kind;
};

Result<ForegroundWindowInfo> read_foreground(const Json& v);
Result<MonitorRect> read_monitor(const Json& v);
Result<ScriptWindow> read_window(const Json& v);
Result<WebFailure> read_web_failure(const Json& v);
Result<int64_t> read_ms(std::string_view key, const Json& v);

}  // namespace corvane::script
