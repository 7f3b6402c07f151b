#include "classifier/semantic/token_model.h"

#include "text/utf8.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;

Result<std::string> string_option(const Json& definition, const char* key, const char* fallback) {
  const auto it = definition.find(key);
  if (it == definition.end() || it->is_null()) return std::string(fallback);
  if (!it->is_string()) return make_error(std::string("model option `") + key + "` is not a string");
  return it->get<std::string>();
}

}  // namespace

void VocabEntries::clear() {
  ids_.clear();
  refused_.clear();
}

void VocabEntries::add(std::string token, const Json& id) {
  const auto value = json_count(id);
  if (!value || *value > UINT32_MAX) {
    refuse(std::move(token));
    return;
  }
  refused_.erase(token);
  ids_.insert_or_assign(std::move(token), static_cast<uint32_t>(*value));
}

void VocabEntries::refuse(std::string token) {
  ids_.erase(token);
  refused_.insert(std::move(token));
}

std::optional<uint64_t> json_count(const Json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>();
  if (value.is_number_integer() && value.get<int64_t>() >= 0) {
    return static_cast<uint64_t>(value.get<int64_t>());
  }
  return std::nullopt;
}

Result<TokenModel> TokenModel::from_json(const Json& definition, VocabEntries vocab) {
  if (!definition.is_object()) return make_error("model is not an object");
  const auto type_it = definition.find("type");
  if (type_it == definition.end() || !type_it->is_string()) return make_error("model without a type");
  const std::string& type = type_it->get_ref<const std::string&>();

  TokenModel model;
  const char* unk_fallback = nullptr;
  if (type == "WordPiece") {
    model.kind_ = Kind::kWordPiece;
    unk_fallback = "[UNK]";
  } else if (type == "WordLevel") {
    model.kind_ = Kind::kWordLevel;
    unk_fallback = "<unk>";
  } else {
    return make_error("unsupported model `" + type + "`");
  }

  auto unk = string_option(definition, "unk_token", unk_fallback);
  if (!unk) return std::move(unk).take_error();
  model.unk_token_ = std::move(*unk);

  if (model.kind_ == Kind::kWordPiece) {
    auto prefix = string_option(definition, "continuing_subword_prefix", "##");
    if (!prefix) return std::move(prefix).take_error();
    model.continuing_prefix_ = std::move(*prefix);
    const auto max_it = definition.find("max_input_chars_per_word");
    if (max_it != definition.end() && !max_it->is_null()) {
      const auto max = json_count(*max_it);
      if (!max) return make_error("max_input_chars_per_word is not a count");
      model.max_input_chars_per_word_ = *max;
    }
  }

  const auto vocab_it = definition.find("vocab");
  if (vocab_it == definition.end() || !vocab_it->is_object()) return make_error("model without a vocab");
  if (!vocab.refused_.empty()) {
    return make_error("vocab id of `" + *vocab.refused_.begin() + "` is not a token id");
  }
  model.vocab_ = std::move(vocab.ids_);
  // Grown entry by entry, the table may hold up to twice the buckets it needs.
  model.vocab_.rehash(0);
  return model;
}

std::optional<uint32_t> TokenModel::id_of(std::string_view token) const {
  const auto it = vocab_.find(token);
  if (it == vocab_.end()) return std::nullopt;
  return it->second;
}

Status TokenModel::push_unknown(std::vector<uint32_t>& ids) const {
  const auto unk = id_of(unk_token_);
  if (!unk) return make_error("the vocabulary has no unknown token `" + unk_token_ + "`");
  ids.push_back(*unk);
  return {};
}

Status TokenModel::encode_piece(std::string_view piece, std::vector<uint32_t>& ids) const {
  if (kind_ == Kind::kWordPiece) return encode_word_piece(piece, ids);
  if (const auto id = id_of(piece)) {
    ids.push_back(*id);
    return {};
  }
  return push_unknown(ids);
}

Status TokenModel::encode_word_piece(std::string_view piece, std::vector<uint32_t>& ids) const {
  // Character boundaries, so sub-words never cut a UTF-8 sequence.
  std::vector<size_t> bounds;
  bounds.reserve(piece.size() + 1);
  size_t pos = 0;
  while (pos < piece.size()) {
    bounds.push_back(pos);
    text::next_scalar(piece, pos);
  }
  bounds.push_back(piece.size());
  const size_t chars = bounds.size() - 1;
  if (chars > max_input_chars_per_word_) return push_unknown(ids);

  const size_t first_new = ids.size();
  std::string candidate;
  size_t start = 0;
  while (start < chars) {
    size_t end = chars;
    std::optional<uint32_t> found;
    while (start < end) {
      candidate.clear();
      if (start > 0) candidate += continuing_prefix_;
      candidate.append(piece.substr(bounds[start], bounds[end] - bounds[start]));
      found = id_of(candidate);
      if (found) break;
      --end;
    }
    if (!found) {
      ids.resize(first_new);
      return push_unknown(ids);
    }
    ids.push_back(*found);
    start = end;
  }
  return {};
}

}  // namespace corvane::semantic
