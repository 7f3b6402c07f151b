#include "session_log/record_loader.h"

#include <cstring>
#include <fstream>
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

std::optional<std::string> read_whole_file(const std::filesystem::path& path, uint64_t size_hint) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.reserve(static_cast<size_t>(size_hint));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.eof()) break;
  }
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

void append_session_records(std::string_view text, std::vector<Record>& out) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = next;
    if (line.empty()) continue;
    Result<Record> record = read_session_record(line);
    if (record) out.push_back(std::move(record).value());
  }
}

std::vector<Record> read_session_records(const std::filesystem::path& dir) {
  std::vector<Record> records;
  // The same listing the recorder prunes: regular day files only, so a link
  // or a pipe named *.jsonl can neither be followed nor block this thread.
  std::optional<std::vector<HarnessFile>> files = list_harness_files(dir);
  if (!files) return records;
  for (const HarnessFile& file : *files) {
    std::optional<std::string> text = read_whole_file(file.path, file.size);
    if (!text || !is_valid_utf8(*text)) continue;
    append_session_records(*text, records);
  }
  return records;
}

}  // namespace corvane
