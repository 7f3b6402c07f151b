#include "corpus.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include <unicode/uchar.h>

namespace fs = std::filesystem;

namespace embeddings {

const Json kNormalizer = {{"type", "BertNormalizer"},
                          {"clean_text", true},
                          {"handle_chinese_chars", true},
                          {"strip_accents", false},
                          {"lowercase", true}};
const Json kPreTokenizer = {{"type", "BertPreTokenizer"}};

namespace {

// Words that carry no topic; left out of the vocabulary, they encode as the
// unknown token and contribute nothing.
const std::set<std::string> kStopWords = {
    "the", "an", "of", "to", "in", "on", "at", "for", "with", "by", "from", "and", "or", "but",
    "not", "no", "is", "are", "was", "were", "be", "been", "being", "as", "that", "this",
    "these", "those", "it", "its", "which", "who", "whom", "whose", "what", "when", "where",
    "how", "than", "then", "so", "such", "into", "out", "up", "down", "over", "under", "about",
    "any", "all", "some", "one", "other", "more", "most", "very", "can", "may", "etc", "has",
    "have", "had", "do", "does", "did", "he", "she", "they", "we", "you", "his", "her", "their",
    "our", "your", "my", "me", "him", "them", "us", "if", "there", "here", "also", "usually",
    "especially", "often", "something", "someone", "somebody", "having", "each", "every",
    "would", "could", "should", "will", "shall", "might", "must", "between", "through",
    "и", "в", "на", "за", "с", "със", "от", "до", "по", "се", "да", "не", "е", "са", "че",
    "как", "то", "той", "тя", "те", "ще", "към", "при", "или", "но", "а", "във", "ли", "без",
    "като", "след", "през", "между", "този", "тази", "това", "тези", "който", "която",
    "което", "които", "си", "ми", "ни", "му", "им", "ги", "го", "я", "бе", "бил", "била",
    "било", "са", "сме", "сте", "съм", "си"};

std::string strip_marker(std::string word) {
  // Adjective position markers: "(a)", "(p)", "(ip)".
  const auto paren = word.find('(');
  if (paren != std::string::npos) word.resize(paren);
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

void split_terms(const std::string& list, std::vector<std::string>& out) {
  std::istringstream in(list);
  std::string term;
  while (std::getline(in, term, ',')) {
    term = trim(term);
    if (!term.empty()) out.push_back(term);
  }
}

bool is_cyrillic(const std::u32string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char32_t c) { return c >= 0x400 && c <= 0x4FF; });
}

bool ends_with(const std::u32string& w, std::u32string_view tail) {
  return w.size() > tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<Synset> read_wordnet(const fs::path& dir) {
  std::vector<Synset> synsets;
  std::map<std::string, size_t> by_key;
  const std::pair<const char*, char> files[] = {
      {"data.noun", 'n'}, {"data.verb", 'v'}, {"data.adj", 'a'}, {"data.adv", 'r'}};
  for (const auto& [name, pos] : files) {
    std::ifstream in(dir / name);
    if (!in) {
      std::cerr << "cannot read " << (dir / name) << "\n";
      std::exit(1);
    }
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;  // licence header
      const auto bar = line.find(" | ");
      std::istringstream fields(line.substr(0, bar));
      std::string offset, lex_file, type, count_hex;
      fields >> offset >> lex_file >> type >> count_hex;
      Synset s;
      const int words = std::stoi(count_hex, nullptr, 16);
      for (int i = 0; i < words; ++i) {
        std::string word, lex_id;
        fields >> word >> lex_id;
        s.lemmas.push_back(strip_marker(word));
      }
      int pointers = 0;
      fields >> pointers;
      for (int i = 0; i < pointers; ++i) {
        std::string symbol, target, target_pos, source_target;
        fields >> symbol >> target >> target_pos >> source_target;
        if (symbol == "@" || symbol == "@i" || symbol == "&" || symbol == "+" || symbol == "=") {
          const char p = target_pos == "s" ? 'a' : target_pos[0];
          s.related_keys.push_back(std::string(1, p) + target);
        }
      }
      if (bar != std::string::npos) s.gloss = line.substr(bar + 3);
      by_key.emplace(std::string(1, pos) + offset, synsets.size());
      synsets.push_back(std::move(s));
    }
  }
  for (Synset& s : synsets) {
    for (const std::string& key : s.related_keys) {
      const auto it = by_key.find(key);
      if (it != by_key.end()) s.related.push_back(it->second);
    }
    s.related_keys.clear();
  }
  return synsets;
}

WorkVocabulary read_work_vocabulary(const fs::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "cannot read " << file << "\n";
    std::exit(1);
  }
  WorkVocabulary vocab;
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      vocab.topics.push_back(line.substr(1, line.size() - 2));
      continue;
    }
    if (vocab.topics.empty()) vocab.topics.push_back("general");
    WorkGroup group;
    group.topic = vocab.topics.size() - 1;
    const auto bar = line.find('|');
    split_terms(line.substr(0, bar), group.terms);
    if (bar != std::string::npos) {
      std::vector<std::string> bulgarian;
      split_terms(line.substr(bar + 1), bulgarian);
      group.terms.insert(group.terms.end(), bulgarian.begin(), bulgarian.end());
    }
    vocab.groups.push_back(std::move(group));
  }
  return vocab;
}

bool is_vocabulary_word(const std::string& word) {
  const std::u32string w = to_utf32(word);
  if (w.size() < 2 || w.size() > 30) return false;
  for (char32_t c : w) {
    if (!u_isUAlphabetic(static_cast<UChar32>(c))) return false;
  }
  return !kStopWords.count(word);
}

std::vector<std::string> bulgarian_forms(const std::string& word) {
  const std::u32string w = to_utf32(word);
  std::vector<std::u32string> forms;
  if (!is_cyrillic(w) || w.size() < 3) return {};
  auto cut = [&](size_t n) { return w.substr(0, w.size() - n); };
  if (ends_with(w, U"ия")) {
    forms = {w + U"та", cut(1) + U"и", cut(1) + U"ите"};
  } else if (ends_with(w, U"ам") || ends_with(w, U"ям")) {
    const std::u32string stem = cut(1);
    forms = {stem, stem + U"ме", stem + U"те", stem + U"т", stem + U"х", stem + U"ш"};
  } else if (ends_with(w, U"а") || ends_with(w, U"я")) {
    forms = {w + U"та", cut(1) + U"и", cut(1) + U"ите"};
  } else if (ends_with(w, U"ие")) {
    forms = {w + U"то", cut(1) + U"я", cut(1) + U"ята"};
  } else if (ends_with(w, U"е")) {
    forms = {w + U"то", w + U"та"};
  } else if (ends_with(w, U"о")) {
    forms = {w + U"то", cut(1) + U"а", cut(1) + U"ата"};
  } else if (ends_with(w, U"и")) {
    forms = {w + U"те"};
  } else if (ends_with(w, U"й")) {
    forms = {cut(1) + U"я", cut(1) + U"ят", cut(1) + U"и", cut(1) + U"ите"};
  } else if (ends_with(w, U"ов") || ends_with(w, U"ев") || ends_with(w, U"ски")) {
    forms = {w + U"а", w + U"о", w + U"и", w + U"ия", w + U"ата", w + U"ото", w + U"ите"};
  } else if (ends_with(w, U"ен")) {
    const std::u32string stem = cut(2) + U"н";
    forms = {stem + U"а", stem + U"о", stem + U"и", stem + U"ия", stem + U"ата", stem + U"ите",
             w + U"а", w + U"ът", w + U"и", w + U"ите"};
  } else {
    forms = {w + U"а", w + U"ът", w + U"и", w + U"ите", w + U"ове", w + U"овете"};
  }
  std::vector<std::string> out;
  for (const auto& f : forms) out.push_back(to_utf8(f));
  return out;
}

}  // namespace embeddings
