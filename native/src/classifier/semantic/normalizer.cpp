#include "classifier/semantic/normalizer.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "classifier/semantic/tokenizer_chars.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;

// Reads an optional boolean option; a value of any other type refuses the file.
Result<bool> bool_option(const Json& definition, const char* key, bool fallback) {
  const auto it = definition.find(key);
  if (it == definition.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) return make_error(std::string("normalizer option `") + key + "` is not a boolean");
  return it->get<bool>();
}

Status append_steps(const Json& definition, std::vector<NormalizeStep>& steps, int depth) {
  // Nesting is bounded so a hostile file cannot exhaust the stack.
  if (depth > 16) return make_error("normalizer nesting too deep");
  if (!definition.is_object()) return make_error("normalizer is not an object");
  const auto type_it = definition.find("type");
  if (type_it == definition.end() || !type_it->is_string()) return make_error("normalizer without a type");
  const std::string& type = type_it->get_ref<const std::string&>();
  if (type == "Lowercase") {
    steps.emplace_back(LowercaseStep{});
    return {};
  }
  if (type == "NFD") {
    steps.emplace_back(NfdStep{});
    return {};
  }
  if (type == "StripAccents") {
    steps.emplace_back(StripAccentsStep{});
    return {};
  }
  if (type == "BertNormalizer") {
    BertNormalizeStep step;
    auto clean = bool_option(definition, "clean_text", true);
    auto chinese = bool_option(definition, "handle_chinese_chars", true);
    auto lower = bool_option(definition, "lowercase", true);
    if (!clean) return std::move(clean).take_error();
    if (!chinese) return std::move(chinese).take_error();
    if (!lower) return std::move(lower).take_error();
    auto strip = bool_option(definition, "strip_accents", *lower);
    if (!strip) return std::move(strip).take_error();
    step.clean_text = *clean;
    step.handle_chinese_chars = *chinese;
    step.lowercase = *lower;
    step.strip_accents = *strip;
    steps.emplace_back(step);
    return {};
  }
  if (type == "Sequence") {
    const auto list = definition.find("normalizers");
    if (list == definition.end() || !list->is_array()) return make_error("Sequence without normalizers");
    for (const Json& inner : *list) {
      Status status = append_steps(inner, steps, depth + 1);
      if (!status) return status;
    }
    return {};
  }
  return make_error("unsupported normalizer `" + type + "`");
}

icu::UnicodeString to_icu(const std::u32string& text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

std::u32string from_icu(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = text.toUTF32(nullptr, 0, status);
  std::u32string out(static_cast<size_t>(length), U'\0');
  status = U_ZERO_ERROR;
  text.toUTF32(reinterpret_cast<UChar32*>(out.data()), length, status);
  return out;
}

void lowercase(std::u32string& text) {
  bool ascii = true;
  for (char32_t& c : text) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
  }
  if (ascii) return;
  // Full mapping with the root locale, one-to-many mappings and final sigma
  // included, as the core lower-cases everywhere else.
  icu::UnicodeString u = to_icu(text);
  u.toLower(icu::Locale::getRoot());
  text = from_icu(u);
}

void nfd(std::u32string& text) {
  bool ascii = true;
  for (char32_t c : text) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return;
  icu::UnicodeString out = normalizer->normalize(to_icu(text), status);
  if (U_FAILURE(status)) return;
  text = from_icu(out);
}

void strip_accents(std::u32string& text) {
  std::erase_if(text, [](char32_t c) { return is_combining_mark(c); });
}

void bert_normalize(const BertNormalizeStep& step, std::u32string& text) {
  if (step.clean_text) {
    std::u32string cleaned;
    cleaned.reserve(text.size());
    for (char32_t c : text) {
      if (c == 0 || c == 0xFFFD || is_control_char(c)) continue;
      cleaned.push_back(is_whitespace_char(c) ? U' ' : c);
    }
    text = std::move(cleaned);
  }
  if (step.handle_chinese_chars) {
    std::u32string spaced;
    spaced.reserve(text.size());
    for (char32_t c : text) {
      if (!is_cjk_char(c)) {
        spaced.push_back(c);
        continue;
      }
      spaced.push_back(U' ');
      spaced.push_back(c);
      spaced.push_back(U' ');
    }
    text = std::move(spaced);
  }
  if (step.strip_accents) {
    nfd(text);
    strip_accents(text);
  }
  if (step.lowercase) lowercase(text);
}

}  // namespace

Result<Normalizer> Normalizer::from_json(const Json& definition) {
  Normalizer normalizer;
  if (definition.is_null()) return normalizer;
  Status status = append_steps(definition, normalizer.steps_, 0);
  if (!status) return std::move(status).take_error();
  return normalizer;
}

void Normalizer::apply(std::u32string& text) const {
  for (const NormalizeStep& step : steps_) {
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, LowercaseStep>) {
            lowercase(text);
          } else if constexpr (std::is_same_v<S, NfdStep>) {
            nfd(text);
          } else if constexpr (std::is_same_v<S, StripAccentsStep>) {
            strip_accents(text);
          } else {
            bert_normalize(s, text);
          }
        },
        step);
  }
}

}  // namespace corvane::semantic
