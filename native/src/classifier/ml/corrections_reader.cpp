// The reader of corrections.json, the user's corrections, oldest first. It
// runs on the UI thread at start-up, so it builds no JSON tree: each entry's
// texts and label are taken as the parse goes, an entry that is not a sound
// correction is skipped and counted, and only a text that is not JSON, not
// an array, or repeats a field of an entry is refused whole.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classifier/ml/file_reading.h"
#include "classifier/ml/model_files.h"

namespace corvane {
namespace {

using namespace file_reading;

constexpr std::array<std::string_view, 3> kSampleKeys = {"app", "title", "label"};

class CorrectionsReader {
 public:
  CorrectionsRead read;
  std::string error;

  bool scalar(const Scalar& v) {
    if (frames_.empty()) return fail("invalid type: " + describe(v) + ", expected a sequence");
    Frame& top = frames_.back();
    switch (top.kind) {
      case Kind::skip:
        return true;
      case Kind::list:
        ++entries_;
        skipped([&] { return "invalid type: " + describe(v) + ", expected struct Sample"; });
        return true;
      case Kind::object:
        if (top.field >= 0) take(top, static_cast<size_t>(top.field), v);
        return true;
      case Kind::array:
        if (top.position < 3) {
          take(top, top.position, v);
        } else {
          unsound(top, [&] {
            return "invalid length " + std::to_string(top.position + 1) +
                   ", expected fewer elements in array";
          });
        }
        ++top.position;
        return true;
    }
    return false;
  }

  bool key(const std::string& k) {
    Frame& top = frames_.back();
    if (top.kind != Kind::object) return true;
    top.field = -1;
    for (size_t i = 0; i < kSampleKeys.size(); ++i) {
      if (kSampleKeys[i] != k) continue;
      // A record that says two things about one field is damaged, and so is
      // the file it is in.
      if (top.present[i]) return fail("duplicate field `" + k + "`");
      top.field = static_cast<int>(i);
    }
    return true;
  }

  bool open(bool object) {
    if (frames_.empty()) {
      if (object) return fail("invalid type: map, expected a sequence");
      frames_.emplace_back(Kind::list);
      return true;
    }
    Frame& top = frames_.back();
    if (top.kind == Kind::list) {
      frames_.emplace_back(object ? Kind::object : Kind::array);
      return true;
    }
    // A container inside an entry is never one of its fields' values.
    if (top.kind == Kind::object && top.field >= 0) {
      top.present[static_cast<size_t>(top.field)] = true;
      const std::string_view key = kSampleKeys[static_cast<size_t>(top.field)];
      unsound(top, [&] { return "invalid type: a container for `" + std::string(key) + "`"; });
    } else if (top.kind == Kind::array) {
      const size_t position = top.position++;
      unsound(top, [&] { return "invalid type: a container at position " + std::to_string(position); });
    }
    frames_.emplace_back(Kind::skip);
    return true;
  }

  bool close() {
    if (frames_.back().kind == Kind::object || frames_.back().kind == Kind::array) {
      finish_entry(frames_.back());
    }
    frames_.pop_back();
    return true;
  }

 private:
  enum class Kind { list, object, array, skip };
  struct Frame {
    explicit Frame(Kind k) : kind(k) {}

    Kind kind;
    int field = -1;       // object: the field of the current key (-1 unknown)
    size_t position = 0;  // array: the next position
    std::array<bool, 3> present{};
    bool bad = false;  // not a sound correction
    Sample sample;
  };

  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  // Only the first skipped entry is described, so a file of many damaged
  // entries costs no message for each.
  template <typename Problem>
  void skipped(Problem&& problem) {
    if (read.skipped++ == 0) {
      read.first_skipped = "correction " + std::to_string(entries_) + ": " + problem();
    }
  }

  template <typename Problem>
  void unsound(Frame& entry, Problem&& problem) {
    if (entry.bad) return;
    entry.bad = true;
    if (read.skipped == 0) problem_ = problem();
  }

  void take(Frame& entry, size_t field, const Scalar& v) {
    entry.present[field] = true;
    if (entry.bad) return;
    if (field < 2) {
      if (v.type != Scalar::Type::string) {
        return unsound(entry, [&] {
          return "invalid type: " + describe(v) + " for `" + std::string(kSampleKeys[field]) +
                 "`, expected a string";
        });
      }
      (field == 0 ? entry.sample.app : entry.sample.title) = std::string(v.text);
      return;
    }
    // Training takes the label as its target: anything else (1e39 reads as
    // infinity) would make every weight NaN.
    auto label = as_float(v);
    if (!label || (*label != 1.0f && *label != 0.0f)) {
      return unsound(entry, [&] { return "invalid label: " + describe(v) + ", expected 0 or 1"; });
    }
    entry.sample.label = *label == 1.0f ? 1.0f : 0.0f;  // -0.0 is 0
  }

  void finish_entry(Frame& entry) {
    ++entries_;
    for (size_t i = 0; i < kSampleKeys.size() && !entry.bad; ++i) {
      if (entry.present[i]) continue;
      unsound(entry, [&] {
        return entry.kind == Kind::array ? "invalid length " + std::to_string(entry.position) +
                                               ", expected struct Sample with 3 elements"
                                         : "missing field `" + std::string(kSampleKeys[i]) + "`";
      });
    }
    if (entry.bad) return skipped([&] { return std::move(problem_); });
    read.samples.push_back(std::move(entry.sample));
  }

  std::vector<Frame> frames_;
  size_t entries_ = 0;       // entries begun so far, counting from 1
  std::string problem_;      // why the entry being read is unsound, until one is skipped
};

}  // namespace

Result<CorrectionsRead> read_corrections(std::string_view text) {
  CorrectionsReader reader;
  if (Status st = run_reader(text, reader); !st) return std::move(st).take_error();
  return std::move(reader.read);
}

}  // namespace corvane
