// Token models of the tokenizer definition format: WordPiece (greedy
// longest-match-first with a continuing-subword prefix, a whole word becoming
// the unknown token when any part of it has no entry or it is too long) and
// WordLevel (one id per whole piece). Other model types refuse the definition.
// Immutable after loading; safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::semantic {

// A JSON integer that is not negative, whether the reader stored it signed or
// unsigned; none for any other value (120.0 included).
std::optional<uint64_t> json_count(const nlohmann::json& value);

struct TokenHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TokenVocab = std::unordered_map<std::string, uint32_t, TokenHash, std::equal_to<>>;

// The model's vocabulary as the definition's reader hands it over entry by
// entry, so that no tree of it is ever built: the last of a repeated token
// wins, as in a parsed object, and the tokens whose id is no token id are set
// aside for the model to refuse.
class VocabEntries {
 public:
  // A new "vocab" object begins; what came before it is forgotten.
  void clear();
  void add(std::string token, const nlohmann::json& id);
  // An id that is an array or an object.
  void refuse(std::string token);

 private:
  friend class TokenModel;
  TokenVocab ids_;
  std::set<std::string> refused_;  // ordered: the first is named, as a parsed object's
};

class TokenModel {
 public:
  enum class Kind { kWordPiece, kWordLevel };

  // `definition` is the value of the file's "model" key, whose "vocab" object
  // the reader emptied into `vocab`.
  [[nodiscard]] static Result<TokenModel> from_json(const nlohmann::json& definition,
                                                    VocabEntries vocab);

  Kind kind() const { return kind_; }
  std::optional<uint32_t> id_of(std::string_view token) const;

  // Appends the ids of one pre-tokenized piece (UTF-8). Fails only when the
  // piece needs the unknown token and the vocabulary has none.
  [[nodiscard]] Status encode_piece(std::string_view piece, std::vector<uint32_t>& ids) const;

 private:
  Status encode_word_piece(std::string_view piece, std::vector<uint32_t>& ids) const;
  Status push_unknown(std::vector<uint32_t>& ids) const;

  Kind kind_ = Kind::kWordLevel;
  TokenVocab vocab_;
  std::string unk_token_;
  std::string continuing_prefix_ = "##";
  uint64_t max_input_chars_per_word_ = 100;
};

}  // namespace corvane::semantic
