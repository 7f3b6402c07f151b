// The generator's corpus: WordNet's synonym sets, our work vocabulary, and
// the words both are split into, the way the shipped tokenizer splits texts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "classifier/semantic/normalizer.h"
#include "classifier/semantic/pre_tokenizer.h"
#include "classifier/semantic/tokenizer_chars.h"
#include "text/lower.h"

namespace embeddings {

using Json = nlohmann::ordered_json;
using corvane::semantic::to_utf32;
using corvane::semantic::to_utf8;

// The normaliser and pre-tokenizer the corpus is split with; the shipped
// tokenizer.json names the same two.
extern const Json kNormalizer;
extern const Json kPreTokenizer;

struct Synset {
  std::vector<std::string> lemmas;
  std::string gloss;
  std::vector<std::string> related_keys;  // pos letter + offset
  std::vector<size_t> related;
};

std::vector<Synset> read_wordnet(const std::filesystem::path& dir);

struct WorkGroup {
  std::vector<std::string> terms;  // English and Bulgarian
  size_t topic = 0;
};

struct WorkVocabulary {
  std::vector<std::string> topics;
  std::vector<WorkGroup> groups;
};

WorkVocabulary read_work_vocabulary(const std::filesystem::path& file);

class Splitter {
 public:
  Splitter()
      : normalizer_(*corvane::semantic::Normalizer::from_json(nlohmann::json::parse(kNormalizer.dump()))),
        pre_(*corvane::semantic::PreTokenizer::from_json(nlohmann::json::parse(kPreTokenizer.dump()))) {}

  std::vector<std::string> words(const std::string& text) const {
    std::u32string t = to_utf32(corvane::text::to_lower(text));
    normalizer_.apply(t);
    std::vector<std::string> out;
    for (const std::u32string& piece : pre_.split(t)) out.push_back(to_utf8(piece));
    return out;
  }

 private:
  corvane::semantic::Normalizer normalizer_;
  corvane::semantic::PreTokenizer pre_;
};

bool is_vocabulary_word(const std::string& word);

// Regular Bulgarian forms of a dictionary word: the definite article, the
// plural, and for verbs the present tense. A few derived forms are not real
// words; they simply never occur in texts.
std::vector<std::string> bulgarian_forms(const std::string& word);

}  // namespace embeddings
