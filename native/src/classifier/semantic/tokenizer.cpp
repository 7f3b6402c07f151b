#include "classifier/semantic/tokenizer.h"

#include <fstream>
#include <iterator>

#include "classifier/semantic/tokenizer_chars.h"
#include "common/json_parse.h"
#include "text/utf8.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;

constexpr uint64_t kMaxPaddedLength = 1u << 16;

Result<bool> flag(const Json& object, const char* key, bool fallback) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) return make_error(std::string("`") + key + "` is not a boolean");
  return it->get<bool>();
}

Result<std::optional<uint64_t>> count(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::optional<uint64_t>{};
  const auto value = json_count(*it);
  if (!value) return make_error(std::string("`") + key + "` is not a count");
  return value;
}

Result<bool> left_direction(const Json& object) {
  const auto it = object.find("direction");
  if (it == object.end() || it->is_null()) return false;
  if (*it == "Right") return false;
  if (*it == "Left") return true;
  return make_error("unsupported direction");
}

// Reads the entries of the model's "vocab" object into `vocab` as the parser
// meets them and keeps them out of the tree, which holds an empty "vocab"
// object in their place. Depths are those of the parser's callback: keys of
// the root object at 1, of the model at 2, of the vocabulary at 3.
class VocabReader {
 public:
  explicit VocabReader(VocabEntries& vocab) : vocab_(vocab) {}

  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    if (!in_vocab_) {
      if (event == Event::key && depth == 1) root_key_ = parsed.get_ref<const std::string&>();
      if (event == Event::key && depth == 2 && root_key_ == "model") {
        model_key_ = parsed.get_ref<const std::string&>();
      }
      if (event == Event::object_start && depth == 2 && root_key_ == "model" &&
          model_key_ == "vocab") {
        vocab_.clear();
        in_vocab_ = true;
      }
      return true;
    }
    if (depth == 2 && event == Event::object_end) {
      in_vocab_ = false;
      return true;
    }
    if (depth != 3) return false;  // inside an id that is a container, dropped with it
    switch (event) {
      case Event::key:
        token_ = parsed.get_ref<const std::string&>();
        return false;
      case Event::value:
        vocab_.add(std::move(token_), parsed);
        // Kept, so the parser takes its dropped key off its stack; nothing is stored.
        return true;
      case Event::object_start:
      case Event::array_start:
        vocab_.refuse(std::move(token_));
        return false;
      default:
        return false;
    }
  }

 private:
  VocabEntries& vocab_;
  std::string root_key_;
  std::string model_key_;
  std::string token_;
  bool in_vocab_ = false;
};

// One match of an added token: [start, end) in the text, white space that
// lstrip/rstrip absorb included.
struct Match {
  size_t start;
  size_t end;
  uint32_t id;
};

template <typename Token>
std::vector<Match> find_added(const std::u32string& text, const std::vector<Token>& tokens) {
  std::vector<Match> matches;
  if (tokens.empty()) return matches;
  size_t i = 0;
  size_t floor = 0;  // matches never overlap, stripping included
  while (i < text.size()) {
    const Token* best = nullptr;
    for (const Token& token : tokens) {
      const size_t n = token.content.size();
      if (n > text.size() - i || (best && n <= best->content.size())) continue;
      if (text.compare(i, n, token.content) != 0) continue;
      if (token.single_word) {
        const bool word_before = i > 0 && is_word_char(text[i - 1]);
        const bool word_after = i + n < text.size() && is_word_char(text[i + n]);
        if (word_before || word_after) continue;
      }
      best = &token;
    }
    if (!best) {
      ++i;
      continue;
    }
    size_t start = i;
    size_t end = i + best->content.size();
    if (best->lstrip) {
      while (start > floor && is_whitespace_char(text[start - 1])) --start;
    }
    if (best->rstrip) {
      while (end < text.size() && is_whitespace_char(text[end])) ++end;
    }
    matches.push_back(Match{start, end, best->id});
    floor = end;
    i = end;
  }
  return matches;
}

}  // namespace

Result<Tokenizer> Tokenizer::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return make_error("cannot open " + file.string());
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return make_error("cannot read " + file.string());
  auto tokenizer = parse(content);
  if (!tokenizer && is_json_too_deep(tokenizer.error())) {
    return make_error(tokenizer.error() + ": " + file.string());
  }
  if (!tokenizer && tokenizer.error() == kJsonNotValid) {
    return make_error("not JSON: " + file.string());
  }
  return tokenizer;
}

Result<Tokenizer> Tokenizer::parse(std::string_view text) {
  VocabEntries vocab;
  const auto definition = parse_json(text, VocabReader(vocab));
  if (!definition) return make_error(definition.error());
  return from_parts(*definition, std::move(vocab));
}

Result<Tokenizer> Tokenizer::from_json(const Json& definition) { return parse(definition.dump()); }

Result<Tokenizer> Tokenizer::from_parts(const Json& definition, VocabEntries vocab) {
  if (!definition.is_object()) return make_error("definition is not an object");
  Tokenizer tok;

  const Json null_value;
  auto member = [&](const char* key) -> const Json& {
    const auto it = definition.find(key);
    return it == definition.end() ? null_value : *it;
  };

  auto normalizer = Normalizer::from_json(member("normalizer"));
  if (!normalizer) return std::move(normalizer).take_error();
  tok.normalizer_ = std::move(*normalizer);

  auto pre = PreTokenizer::from_json(member("pre_tokenizer"));
  if (!pre) return std::move(pre).take_error();
  tok.pre_tokenizer_ = std::move(*pre);

  auto model = TokenModel::from_json(member("model"), std::move(vocab));
  if (!model) return std::move(model).take_error();
  tok.model_ = std::move(*model);

  const Json& added = member("added_tokens");
  if (!added.is_null() && !added.is_array()) return make_error("added_tokens is not a list");
  for (const Json& entry : added.is_array() ? added : Json::array()) {
    if (!entry.is_object()) return make_error("added token is not an object");
    const auto content_it = entry.find("content");
    if (content_it == entry.end() || !content_it->is_string()) {
      return make_error("added token without content");
    }
    auto id = count(entry, "id");
    if (!id) return std::move(id).take_error();
    if (!*id || **id > UINT32_MAX) return make_error("added token without a token id");
    auto special = flag(entry, "special", false);
    if (!special) return std::move(special).take_error();
    auto normalized = flag(entry, "normalized", !*special);
    auto single_word = flag(entry, "single_word", false);
    auto lstrip = flag(entry, "lstrip", false);
    auto rstrip = flag(entry, "rstrip", false);
    for (const auto* f : {&normalized, &single_word, &lstrip, &rstrip}) {
      if (!*f) return make_error(f->error());
    }
    AddedToken token;
    token.id = static_cast<uint32_t>(**id);
    token.content = to_utf32(content_it->get_ref<const std::string&>());
    token.single_word = *single_word;
    token.lstrip = *lstrip;
    token.rstrip = *rstrip;
    token.normalized = *normalized;
    if (token.normalized) tok.normalizer_.apply(token.content);
    if (token.content.empty()) continue;
    (token.normalized ? tok.normalized_added_ : tok.raw_added_).push_back(std::move(token));
  }

  const Json& truncation = member("truncation");
  if (!truncation.is_null()) {
    if (!truncation.is_object()) return make_error("truncation is not an object");
    auto max_length = count(truncation, "max_length");
    auto left = left_direction(truncation);
    if (!max_length || !*max_length) return make_error("truncation without max_length");
    if (!left) return std::move(left).take_error();
    tok.truncation_ = Truncation{**max_length, *left};
  }

  const Json& padding = member("padding");
  if (!padding.is_null()) {
    if (!padding.is_object()) return make_error("padding is not an object");
    Padding pad;
    const auto strategy = padding.find("strategy");
    if (strategy != padding.end() && !strategy->is_null() && *strategy != "BatchLongest") {
      const auto fixed = strategy->is_object() ? strategy->find("Fixed") : strategy->end();
      if (!strategy->is_object() || strategy->size() != 1 || fixed == strategy->end() ||
          !json_count(*fixed)) {
        return make_error("unsupported padding strategy");
      }
      pad.fixed_length = json_count(*fixed);
    }
    auto multiple = count(padding, "pad_to_multiple_of");
    auto pad_id = count(padding, "pad_id");
    auto left = left_direction(padding);
    if (!multiple || !pad_id || !left) return make_error("unreadable padding");
    if (*pad_id && **pad_id > UINT32_MAX) return make_error("pad_id is not a token id");
    // Every encoding is padded to these lengths, so an absurd one would make
    // each call allocate without bound.
    if (pad.fixed_length.value_or(0) > kMaxPaddedLength || multiple->value_or(0) > kMaxPaddedLength) {
      return make_error("padding length out of range");
    }
    pad.multiple_of = multiple->value_or(0);
    pad.pad_id = static_cast<uint32_t>(pad_id->value_or(0));
    pad.on_left = *left;
    tok.padding_ = pad;
  }
  return tok;
}

Result<std::vector<uint32_t>> Tokenizer::encode(std::string_view text) const {
  std::vector<uint32_t> ids;
  const std::u32string raw = to_utf32(text);
  size_t at = 0;
  for (const Match& m : find_added(raw, raw_added_)) {
    Status status = encode_normalized(raw.substr(at, m.start - at), ids);
    if (!status) return std::move(status).take_error();
    ids.push_back(m.id);
    at = m.end;
  }
  Status status = encode_normalized(raw.substr(at), ids);
  if (!status) return std::move(status).take_error();
  truncate_and_pad(ids);
  return ids;
}

Status Tokenizer::encode_normalized(const std::u32string& segment, std::vector<uint32_t>& ids) const {
  if (segment.empty()) return {};
  std::u32string text = segment;
  normalizer_.apply(text);
  size_t at = 0;
  for (const Match& m : find_added(text, normalized_added_)) {
    Status status = encode_pieces(text.substr(at, m.start - at), ids);
    if (!status) return status;
    ids.push_back(m.id);
    at = m.end;
  }
  return encode_pieces(text.substr(at), ids);
}

Status Tokenizer::encode_pieces(const std::u32string& text, std::vector<uint32_t>& ids) const {
  if (text.empty()) return {};
  std::string utf8;
  for (const std::u32string& piece : pre_tokenizer_.split(text)) {
    utf8.clear();
    for (char32_t c : piece) text::append_utf8(utf8, c);
    Status status = model_.encode_piece(utf8, ids);
    if (!status) return status;
  }
  return {};
}

void Tokenizer::truncate_and_pad(std::vector<uint32_t>& ids) const {
  if (truncation_ && ids.size() > truncation_->max_length) {
    const auto keep = static_cast<std::ptrdiff_t>(truncation_->max_length);
    if (truncation_->from_left) {
      ids.erase(ids.begin(), ids.end() - keep);
    } else {
      ids.resize(static_cast<size_t>(keep));
    }
  }
  if (!padding_) return;
  uint64_t target = padding_->fixed_length.value_or(ids.size());
  if (padding_->multiple_of > 0 && target % padding_->multiple_of != 0) {
    target += padding_->multiple_of - target % padding_->multiple_of;
  }
  if (target <= ids.size()) return;
  const size_t missing = static_cast<size_t>(target - ids.size());
  ids.insert(padding_->on_left ? ids.begin() : ids.end(), missing, padding_->pad_id);
}

}  // namespace corvane::semantic
