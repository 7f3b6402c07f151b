#include "common/log.h"

#include <cstdio>
#include <mutex>

namespace corvane {
namespace {

std::mutex& sink_mutex() {
  static std::mutex m;
  return m;
}

LogSink& current_sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void log_line(std::string_view line) {
  std::lock_guard<std::mutex> guard(sink_mutex());
  if (current_sink()) {
    current_sink()(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

LogSink set_log_sink(LogSink sink) {
  std::lock_guard<std::mutex> guard(sink_mutex());
  LogSink old = std::move(current_sink());
  current_sink() = std::move(sink);
  return old;
}

}  // namespace corvane
