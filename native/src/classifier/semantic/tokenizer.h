// Our reader of tokenizer definitions in the published `tokenizer.json`
// format, for the subset that word-embedding artifacts use: added tokens,
// the normalisers of normalizer.h, the pre-tokenizers of pre_tokenizer.h, the
// WordPiece and WordLevel models, truncation and padding. The post-processor
// and the decoder are ignored (we never add special tokens or decode); any
// other component type refuses the file. Loading reports why it refused, for
// tests and tools; the program itself treats every refusal alike. The
// model's vocabulary goes from the text straight into its table; the rest of
// the definition, a few small objects, passes through a JSON tree.
// Immutable after loading; `encode` is safe from any number of threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "classifier/semantic/normalizer.h"
#include "classifier/semantic/pre_tokenizer.h"
#include "classifier/semantic/token_model.h"
#include "common/result.h"

namespace corvane::semantic {

class Tokenizer {
 public:
  [[nodiscard]] static Result<Tokenizer> load(const std::filesystem::path& file);
  // The definition's text; a text that is no JSON fails with the errors of
  // parse_json.
  [[nodiscard]] static Result<Tokenizer> parse(std::string_view text);
  // A definition built in memory (tests, tools), read as its text would be.
  [[nodiscard]] static Result<Tokenizer> from_json(const nlohmann::json& definition);

  // Token ids of `text` without special tokens, after truncation and padding
  // when the definition sets them. Fails when a piece needs the unknown
  // token and the vocabulary has none.
  [[nodiscard]] Result<std::vector<uint32_t>> encode(std::string_view text) const;

  const TokenModel& model() const { return model_; }

 private:
  struct AddedToken {
    uint32_t id = 0;
    std::u32string content;  // normalised already when `normalized` is set
    bool single_word = false;
    bool lstrip = false;
    bool rstrip = false;
    bool normalized = false;
  };
  struct Truncation {
    uint64_t max_length = 0;
    bool from_left = false;
  };
  struct Padding {
    std::optional<uint64_t> fixed_length;  // none: pad to the longest of the batch, i.e. itself
    uint64_t multiple_of = 0;
    uint32_t pad_id = 0;
    bool on_left = false;
  };

  static Result<Tokenizer> from_parts(const nlohmann::json& definition, VocabEntries vocab);

  Status encode_normalized(const std::u32string& text, std::vector<uint32_t>& ids) const;
  Status encode_pieces(const std::u32string& text, std::vector<uint32_t>& ids) const;
  void truncate_and_pad(std::vector<uint32_t>& ids) const;

  Normalizer normalizer_;
  PreTokenizer pre_tokenizer_;
  TokenModel model_;
  std::vector<AddedToken> raw_added_;         // matched in the text as given
  std::vector<AddedToken> normalized_added_;  // matched in the normalised text
  std::optional<Truncation> truncation_;
  std::optional<Padding> padding_;
};

}  // namespace corvane::semantic
