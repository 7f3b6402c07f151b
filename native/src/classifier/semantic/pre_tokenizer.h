// Pre-tokenizers of the tokenizer definition format: Whitespace,
// WhitespaceSplit, BertPreTokenizer, Punctuation (with its split behaviours)
// and Sequence of these, kept as a flat list of steps that each re-split the
// pieces of the one before. Any other type refuses the definition.
// Immutable after loading; safe from any thread.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::semantic {

// How a Punctuation pre-tokenizer treats the punctuation it splits on.
enum class SplitBehavior { kRemoved, kIsolated, kMergedWithPrevious, kMergedWithNext, kContiguous };

struct WhitespaceStep {};       // \w+|[^\w\s]+
struct WhitespaceSplitStep {};  // runs of non-white space
struct BertPreTokenizeStep {};  // white space removed, each punctuation character alone
struct PunctuationStep {
  SplitBehavior behavior = SplitBehavior::kIsolated;
};

using PreTokenizeStep =
    std::variant<WhitespaceStep, WhitespaceSplitStep, BertPreTokenizeStep, PunctuationStep>;

class PreTokenizer {
 public:
  // `definition` is the value of the file's "pre_tokenizer" key; null means
  // the whole normalised text is one piece.
  [[nodiscard]] static Result<PreTokenizer> from_json(const nlohmann::json& definition);

  // Splits `text` into pieces, dropping empty ones.
  std::vector<std::u32string> split(const std::u32string& text) const;

 private:
  std::vector<PreTokenizeStep> steps_;
};

}  // namespace corvane::semantic
