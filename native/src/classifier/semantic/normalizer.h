// Text normalisers of the tokenizer definition format: Lowercase, NFD,
// StripAccents, BertNormalizer and Sequence of these. A Sequence is kept as the
// flat list of its steps, which normalises the same. Any other normaliser type
// refuses the definition. Immutable after loading; safe from any thread.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::semantic {

struct LowercaseStep {};
struct NfdStep {};
struct StripAccentsStep {};
struct BertNormalizeStep {
  bool clean_text = true;
  bool handle_chinese_chars = true;
  bool strip_accents = true;  // an absent or null `strip_accents` follows `lowercase`
  bool lowercase = true;
};

using NormalizeStep = std::variant<LowercaseStep, NfdStep, StripAccentsStep, BertNormalizeStep>;

class Normalizer {
 public:
  // `definition` is the value of the file's "normalizer" key; null means none.
  [[nodiscard]] static Result<Normalizer> from_json(const nlohmann::json& definition);

  bool empty() const { return steps_.empty(); }
  void apply(std::u32string& text) const;

 private:
  std::vector<NormalizeStep> steps_;
};

}  // namespace corvane::semantic
