// A compact JSON writer for everything this program sends or stores as JSON
// (event payloads, command replies, model and diagnostics files): no white
// space between tokens, fields written in the order the caller gives them,
// strings with the standard escapes and UTF-8 kept as it is, 32-bit floats as
// the shortest text that reads back as the same float. The writer inserts the
// commas; the caller is trusted to nest objects and arrays properly.
// A JsonWriter is a plain value owned by one thread; the free functions are
// pure and safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Appends `s` as a JSON string literal. Bytes that are not valid UTF-8 are
// written as U+FFFD so the output is always well-formed JSON text.
void append_json_string(std::string& out, std::string_view s);

// "0.0", "1.0", "0.85", "1e+20"; "null" for NaN and infinities.
std::string f32_json(float v);

class JsonWriter {
 public:
  JsonWriter& begin_object();
  JsonWriter& end_object();
  JsonWriter& begin_array();
  JsonWriter& end_array();

  JsonWriter& key(std::string_view k);

  JsonWriter& string(std::string_view s);
  JsonWriter& optional_string(const std::optional<std::string>& s);  // none -> null
  JsonWriter& f32(float v);                                          // non-finite -> null
  JsonWriter& boolean(bool b);
  JsonWriter& i64(int64_t v);
  JsonWriter& u64(uint64_t v);
  JsonWriter& null();
  JsonWriter& string_array(const std::vector<std::string>& items);
  // Splices in text that already is one JSON value (a nested record's writer).
  JsonWriter& raw(std::string_view json_value);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void before_value();

  std::string out_;
  bool need_comma_ = false;
};

}  // namespace corvane
