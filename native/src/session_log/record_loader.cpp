#include "session_log/record_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "session_log/harness_files.h"
#include "session_log/session_record_read.h"

namespace corvane {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    // Day files are mostly ASCII: take eight bytes at a time while they are.
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      if ((word & 0x8080808080808080ull) != 0) break;
      i += 8;
    }
    if (i >= n) break;
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > n) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (size_t k = 2; k < len; ++k) {
      if (!is_continuation(p[i + k])) return false;
    }
    i += len;
  }
  return true;
}

// Reads the whole file into `text`, reusing its storage from file to file.
// The file was listed as a regular one, but may have been swapped since: it
// is opened without waiting (a pipe without a writer would block) and read
// only when it still is a regular file.
bool read_whole_file(const std::filesystem::path& path, uint64_t size_hint, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  text.clear();
  if (ok) text.reserve(static_cast<size_t>(std::max<uint64_t>(size_hint, static_cast<uint64_t>(st.st_size))));
  // The file may have grown since it was listed (today's is being appended to).
  char more[1 << 16];
  while (ok) {
    const ssize_t n = ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    text.append(more, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

// Calls fn(line) for each line of the text, its "\r\n" or "\n" removed.
template <typename Fn>
void for_each_line(std::string_view text, Fn&& fn) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = next;
    if (!line.empty()) fn(line);
  }
}

// Back to a default Record, keeping the texts' storage for the next line.
void clear_record(Record& r) {
  r.t.clear();
  r.ms = 0;
  r.node_key.clear();
  r.raw_title.clear();
  r.host.clear();
  r.section.clear();
  r.exe.clear();
  r.decision = DecisionMode::silent;
  r.target_id.reset();
  r.evidence.score = r.evidence.explained_w = r.evidence.explained_t = r.evidence.margin = 0.0f;
  r.evidence.matched_token_count = 0;
  r.evidence.channels.clear();
  r.evidence.anchor_site.reset();
  r.evidence.anchor_decline.reset();
  r.evidence.anchor_place_kind.reset();
  r.evidence.reason.clear();
  r.user_action = UserAction::none;
  r.user_action_target.reset();
  r.input_idle_ms = 0;
  r.focus_transition = false;
}

}  // namespace

void append_session_records(std::string_view text, std::vector<Record>& out) {
  for_each_line(text, [&](std::string_view line) {
    out.emplace_back();
    if (!read_session_record_into(line, out.back())) out.pop_back();
  });
}

std::vector<Record> read_session_records(const std::filesystem::path& dir) {
  std::vector<Record> records;
  // The same listing the recorder prunes: regular day files only, so a link
  // or a pipe named *.jsonl can neither be followed nor block this thread.
  std::optional<std::vector<HarnessFile>> files = list_harness_files(dir);
  if (!files) return records;
  // The shortest line the recorder writes (a note with an empty text) has
  // some 430 bytes, so the list never has to move its records to grow;
  // space reserved past the end is never touched.
  constexpr uint64_t kShortestRecordLine = 400;
  uint64_t total = 0;
  for (const HarnessFile& file : *files) total += file.size;
  records.reserve(static_cast<size_t>(total / kShortestRecordLine) + 16);
  std::string text;
  for (const HarnessFile& file : *files) {
    if (!read_whole_file(file.path, file.size, text) || !is_valid_utf8(text)) continue;
    append_session_records(text, records);
  }
  return records;
}

void for_each_session_record(const std::filesystem::path& dir,
                             const std::function<void(Record& record)>& fn) {
  std::optional<std::vector<HarnessFile>> files = list_harness_files(dir);
  if (!files) return;
  std::string text;
  Record record;
  for (const HarnessFile& file : *files) {
    if (!read_whole_file(file.path, file.size, text) || !is_valid_utf8(text)) continue;
    for_each_line(text, [&](std::string_view line) {
      clear_record(record);
      if (read_session_record_into(line, record)) fn(record);
    });
  }
}

}  // namespace corvane
