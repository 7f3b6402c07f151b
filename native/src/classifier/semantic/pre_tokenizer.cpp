#include "classifier/semantic/pre_tokenizer.h"

#include "classifier/semantic/tokenizer_chars.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;
using Pieces = std::vector<std::u32string>;

Result<SplitBehavior> read_behavior(const Json& definition) {
  const auto it = definition.find("behavior");
  if (it == definition.end() || it->is_null()) return SplitBehavior::kIsolated;
  if (!it->is_string()) return make_error("punctuation behavior is not a string");
  const std::string& name = it->get_ref<const std::string&>();
  if (name == "Removed") return SplitBehavior::kRemoved;
  if (name == "Isolated") return SplitBehavior::kIsolated;
  if (name == "MergedWithPrevious") return SplitBehavior::kMergedWithPrevious;
  if (name == "MergedWithNext") return SplitBehavior::kMergedWithNext;
  if (name == "Contiguous") return SplitBehavior::kContiguous;
  return make_error("unsupported punctuation behavior `" + name + "`");
}

Status append_steps(const Json& definition, std::vector<PreTokenizeStep>& steps, int depth) {
  if (depth > 16) return make_error("pre-tokenizer nesting too deep");
  if (!definition.is_object()) return make_error("pre-tokenizer is not an object");
  const auto type_it = definition.find("type");
  if (type_it == definition.end() || !type_it->is_string()) {
    return make_error("pre-tokenizer without a type");
  }
  const std::string& type = type_it->get_ref<const std::string&>();
  if (type == "Whitespace") {
    steps.emplace_back(WhitespaceStep{});
    return {};
  }
  if (type == "WhitespaceSplit") {
    steps.emplace_back(WhitespaceSplitStep{});
    return {};
  }
  if (type == "BertPreTokenizer") {
    steps.emplace_back(BertPreTokenizeStep{});
    return {};
  }
  if (type == "Punctuation") {
    auto behavior = read_behavior(definition);
    if (!behavior) return std::move(behavior).take_error();
    steps.emplace_back(PunctuationStep{*behavior});
    return {};
  }
  if (type == "Sequence") {
    const auto list = definition.find("pretokenizers");
    if (list == definition.end() || !list->is_array()) {
      return make_error("Sequence without pretokenizers");
    }
    for (const Json& inner : *list) {
      Status status = append_steps(inner, steps, depth + 1);
      if (!status) return status;
    }
    return {};
  }
  return make_error("unsupported pre-tokenizer `" + type + "`");
}

void push_piece(std::u32string_view piece, Pieces& out) {
  if (!piece.empty()) out.emplace_back(piece);
}

// \w+|[^\w\s]+: runs of word characters and runs of other visible characters.
void split_whitespace(const std::u32string& text, Pieces& out) {
  enum class Kind { kSpace, kWord, kOther };
  auto kind_of = [](char32_t c) {
    if (is_word_char(c)) return Kind::kWord;
    if (is_whitespace_char(c)) return Kind::kSpace;
    return Kind::kOther;
  };
  size_t start = 0;
  Kind current = Kind::kSpace;
  for (size_t i = 0; i < text.size(); ++i) {
    const Kind kind = kind_of(text[i]);
    if (kind == current) continue;
    if (current != Kind::kSpace) push_piece(std::u32string_view(text).substr(start, i - start), out);
    start = i;
    current = kind;
  }
  if (current != Kind::kSpace) push_piece(std::u32string_view(text).substr(start), out);
}

void split_on_whitespace(const std::u32string& text, Pieces& out) {
  size_t start = 0;
  bool in_piece = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool space = is_whitespace_char(text[i]);
    if (!space && !in_piece) {
      start = i;
      in_piece = true;
    } else if (space && in_piece) {
      push_piece(std::u32string_view(text).substr(start, i - start), out);
      in_piece = false;
    }
  }
  if (in_piece) push_piece(std::u32string_view(text).substr(start), out);
}

void split_on_punctuation(const std::u32string& text, SplitBehavior behavior, Pieces& out) {
  const std::u32string_view view(text);
  size_t start = 0;  // start of the pending piece
  for (size_t i = 0; i < view.size(); ++i) {
    if (!is_punctuation_char(view[i])) continue;
    switch (behavior) {
      case SplitBehavior::kRemoved:
        push_piece(view.substr(start, i - start), out);
        start = i + 1;
        break;
      case SplitBehavior::kIsolated:
        push_piece(view.substr(start, i - start), out);
        push_piece(view.substr(i, 1), out);
        start = i + 1;
        break;
      case SplitBehavior::kMergedWithPrevious:
        push_piece(view.substr(start, i + 1 - start), out);
        start = i + 1;
        break;
      case SplitBehavior::kMergedWithNext:
        push_piece(view.substr(start, i - start), out);
        start = i;
        break;
      case SplitBehavior::kContiguous: {
        size_t end = i;
        while (end < view.size() && is_punctuation_char(view[end])) ++end;
        push_piece(view.substr(start, i - start), out);
        push_piece(view.substr(i, end - i), out);
        start = end;
        i = end - 1;
        break;
      }
    }
  }
  push_piece(view.substr(start), out);
}

void apply_step(const PreTokenizeStep& step, const std::u32string& piece, Pieces& out) {
  std::visit(
      [&](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, WhitespaceStep>) {
          split_whitespace(piece, out);
        } else if constexpr (std::is_same_v<S, WhitespaceSplitStep>) {
          split_on_whitespace(piece, out);
        } else if constexpr (std::is_same_v<S, BertPreTokenizeStep>) {
          Pieces words;
          split_on_whitespace(piece, words);
          for (const std::u32string& word : words) {
            split_on_punctuation(word, SplitBehavior::kIsolated, out);
          }
        } else {
          split_on_punctuation(piece, s.behavior, out);
        }
      },
      step);
}

}  // namespace

Result<PreTokenizer> PreTokenizer::from_json(const Json& definition) {
  PreTokenizer pre;
  if (definition.is_null()) return pre;
  Status status = append_steps(definition, pre.steps_, 0);
  if (!status) return std::move(status).take_error();
  return pre;
}

std::vector<std::u32string> PreTokenizer::split(const std::u32string& text) const {
  Pieces pieces;
  if (!text.empty()) pieces.push_back(text);
  for (const PreTokenizeStep& step : steps_) {
    Pieces next;
    next.reserve(pieces.size() * 2);
    for (const std::u32string& piece : pieces) apply_step(step, piece, next);
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace corvane::semantic
