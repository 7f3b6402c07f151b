// The reader of model.json: the weights of a trained model, which a crash or
// a full disk may have damaged. It runs on the UI thread at start-up, so it
// builds no JSON tree: the four fields and the weight pairs are taken as the
// parse goes, an unknown key's value is skipped without being kept, and the
// file is refused at its first wrong value.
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

constexpr std::array<std::string_view, 4> kModelKeys = {"version", "dim", "bias", "weights"};

class ModelReader {
 public:
  ModelFile file;
  std::string error;

  bool scalar(const Scalar& v) {
    if (frames_.empty()) return fail("invalid type: " + describe(v) + ", expected struct ModelFile");
    Frame& top = frames_.back();
    switch (top.kind) {
      case Kind::skip:
        return true;
      case Kind::pair:
        if (top.index == 0) {
          auto slot = as_unsigned(v, std::numeric_limits<uint32_t>::max());
          if (!slot) return fail("invalid slot: " + describe(v) + ", expected u32");
          pair_.first = static_cast<uint32_t>(*slot);
        } else if (top.index == 1) {
          auto weight = as_finite_float(v);
          if (!weight) return fail("invalid weight: " + describe(v) + ", expected a finite f32");
          pair_.second = *weight;
        }
        ++top.index;
        return true;
      case Kind::weights:
        return fail("invalid type: " + describe(v) + ", expected a tuple of size 2");
      case Kind::object:
      case Kind::array:
        return field_scalar(top, v);
    }
    return false;
  }

  bool key(const std::string& k) {
    Frame& top = frames_.back();
    if (top.kind != Kind::object) return true;
    top.index = -1;
    for (size_t i = 0; i < kModelKeys.size(); ++i) {
      if (kModelKeys[i] != k) continue;
      if (present_[i]) return fail("duplicate field `" + k + "`");
      top.index = static_cast<int>(i);
    }
    return true;
  }

  bool open(bool object) {
    if (frames_.empty()) {
      frames_.push_back(Frame{object ? Kind::object : Kind::array, object ? -1 : 0});
      return true;
    }
    Frame& top = frames_.back();
    switch (top.kind) {
      case Kind::skip:
        break;
      case Kind::weights:
        if (object) return fail("invalid type: map, expected a tuple of size 2");
        frames_.push_back(Frame{Kind::pair, 0});
        return true;
      case Kind::pair:
        return fail("invalid pair: a container, expected a number");
      case Kind::object:
      case Kind::array: {
        const int field = top.index;
        if (field < 0) break;  // a key the reader does not know: skipped
        if (top.kind == Kind::array && field >= 4) {
          return fail("invalid length " + std::to_string(field + 1) +
                      ", expected fewer elements in array");
        }
        if (field != 3 || object) {
          return fail("invalid type: a container for `" +
                      std::string(kModelKeys[static_cast<size_t>(field)]) + "`");
        }
        present_[3] = true;
        frames_.push_back(Frame{Kind::weights, 0});
        return true;
      }
    }
    frames_.push_back(Frame{Kind::skip, 0});
    return true;
  }

  bool close() {
    const Frame done = frames_.back();
    frames_.pop_back();
    if (done.kind == Kind::pair) {
      if (done.index != 2) return fail("invalid length " + std::to_string(done.index) + ", expected a tuple of size 2");
      file.weights.push_back(pair_);
    }
    if (frames_.empty()) return finish(done);
    if (frames_.back().kind == Kind::array) ++frames_.back().index;
    return true;
  }

 private:
  enum class Kind { object, array, weights, pair, skip };
  struct Frame {
    Kind kind;
    int index;  // object: the field of the current key (-1 unknown); array, pair: position
  };

  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  bool field_scalar(Frame& top, const Scalar& v) {
    int field = top.index;
    if (top.kind == Kind::array) {
      if (field >= 4) return fail("invalid length " + std::to_string(field + 1) + ", expected fewer elements in array");
      ++top.index;
    }
    if (field < 0) return true;
    present_[static_cast<size_t>(field)] = true;
    switch (field) {
      case 0: {
        auto version = as_unsigned(v, std::numeric_limits<uint32_t>::max());
        if (!version) return fail("invalid version: " + describe(v) + ", expected u32");
        file.version = static_cast<uint32_t>(*version);
        return true;
      }
      case 1: {
        auto dim = as_unsigned(v, std::numeric_limits<uint64_t>::max());
        if (!dim) return fail("invalid dim: " + describe(v) + ", expected u64");
        file.dim = *dim;
        return true;
      }
      case 2: {
        auto bias = as_finite_float(v);
        if (!bias) return fail("invalid bias: " + describe(v) + ", expected a finite f32");
        file.bias = *bias;
        return true;
      }
      default:
        return fail("invalid weights: " + describe(v) + ", expected a sequence");
    }
  }

  bool finish(const Frame& root) {
    if (root.kind == Kind::array && root.index != 4) {
      return fail("invalid length " + std::to_string(root.index) + ", expected struct ModelFile with 4 elements");
    }
    for (size_t i = 0; i < kModelKeys.size(); ++i) {
      if (!present_[i]) return fail("missing field `" + std::string(kModelKeys[i]) + "`");
    }
    return true;
  }

  std::vector<Frame> frames_;
  std::array<bool, 4> present_{};
  std::pair<uint32_t, float> pair_{};
};

}  // namespace

Result<ModelFile> read_model_file(std::string_view text) {
  ModelReader reader;
  if (Status st = run_reader(text, reader); !st) return std::move(st).take_error();
  return std::move(reader.file);
}

}  // namespace corvane
