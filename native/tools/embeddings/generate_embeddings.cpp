// generate_embeddings: builds the shipped embeddings artifact (tokenizer.json,
// vectors.i8, meta.json) from WordNet's synonym sets and glosses plus our
// English/Bulgarian work vocabulary. Nothing pretrained is used.
//
// Steps: split the corpus with the program's own normaliser and
// pre-tokenizer; choose a WordPiece vocabulary (every work term and its
// Bulgarian forms, then WordNet's most frequent words, then a few suffix
// pieces); count weighted co-occurrences of token ids; turn them into
// positive PMI; reduce to 256 dimensions with a randomised truncated SVD;
// pull each work group's words together (retrofitting); normalise the rows
// and quantise them to int8 with one scale.
//
// Deterministic: a fixed seed, no hash-order dependence, and each thread owns
// whole output rows, so a run gives the same bytes every time.
//
// Usage: generate_embeddings --wordnet DIR --vocabulary FILE --out DIR [--rows N]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

#include "classifier/semantic/normalizer.h"
#include "classifier/semantic/pre_tokenizer.h"
#include "classifier/semantic/tokenizer.h"
#include "classifier/semantic/tokenizer_chars.h"
#include "text/lower.h"

namespace fs = std::filesystem;
using corvane::semantic::to_utf32;
using corvane::semantic::to_utf8;
using Json = nlohmann::ordered_json;

namespace {

constexpr size_t kDim = 256;
constexpr size_t kOversample = 16;
constexpr int kPowerIterations = 3;
constexpr int kRetrofitIterations = 10;
constexpr double kContextSmoothing = 0.75;
constexpr uint64_t kSeed = 0x5eed'c0ffee'2026ull;

// Weights of one co-occurrence, by where the two words met.
constexpr double kLemmaWithLemma = 1.0;
constexpr double kLemmaWithGloss = 1.0;
constexpr double kLemmaWithRelated = 0.5;
constexpr double kGlossWindow = 0.5;  // divided by the distance, up to 3 apart
constexpr double kWorkGroup = 6.0;
constexpr double kWorkTopic = 1.0;

const Json kNormalizer = {{"type", "BertNormalizer"},
                          {"clean_text", true},
                          {"handle_chinese_chars", true},
                          {"strip_accents", false},
                          {"lowercase", true}};
const Json kPreTokenizer = {{"type", "BertPreTokenizer"}};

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

// Continuation pieces, so common inflections of known words still encode.
const std::vector<std::string> kSuffixes = {
    "s",   "es",  "ed",   "d",    "ing", "er",  "ers", "ly",   "ment", "ments", "ness",
    "ion", "ions", "ation", "ations", "al", "able", "ity", "ize", "ized", "izing", "ise",
    "ised", "ising", "y", "ist", "ists", "ful", "less", "ive", "ic", "ical", "ism", "or", "ors",
    "а", "я", "и", "та", "то", "те", "ът", "ят", "ия", "ите", "ата", "ове", "овете", "ни",
    "на", "но", "не", "ане", "ене", "ния", "нето", "ка", "ки", "ме", "ва", "ват", "ха"};

// ---------------------------------------------------------------- input

struct Synset {
  std::vector<std::string> lemmas;
  std::string gloss;
  std::vector<std::string> related_keys;  // pos letter + offset
  std::vector<size_t> related;
};

std::string strip_marker(std::string word) {
  // Adjective position markers: "(a)", "(p)", "(ip)".
  const auto paren = word.find('(');
  if (paren != std::string::npos) word.resize(paren);
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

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

struct WorkGroup {
  std::vector<std::string> terms;  // English and Bulgarian
  size_t topic = 0;
};

struct WorkVocabulary {
  std::vector<std::string> topics;
  std::vector<WorkGroup> groups;
};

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

// ---------------------------------------------------------------- words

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

bool is_vocabulary_word(const std::string& word) {
  const std::u32string w = to_utf32(word);
  if (w.size() < 2 || w.size() > 30) return false;
  for (char32_t c : w) {
    if (!u_isUAlphabetic(static_cast<UChar32>(c))) return false;
  }
  return !kStopWords.count(word);
}

bool is_cyrillic(const std::u32string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char32_t c) { return c >= 0x400 && c <= 0x4FF; });
}

bool ends_with(const std::u32string& w, std::u32string_view tail) {
  return w.size() > tail.size() && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
}

// Regular Bulgarian forms of a dictionary word: the definite article, the
// plural, and for verbs the present tense. A few derived forms are not real
// words; they simply never occur in texts.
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

// ---------------------------------------------------------------- maths

struct Rng {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return (static_cast<double>(next() >> 11) + 0.5) * (1.0 / 9007199254740992.0); }
  double gaussian() {
    const double u = uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }
};

struct Csr {
  size_t rows = 0;
  size_t cols = 0;
  std::vector<size_t> start;  // rows + 1
  std::vector<uint32_t> col;
  std::vector<double> value;

  Csr transposed() const {
    Csr t;
    t.rows = cols;
    t.cols = rows;
    t.start.assign(cols + 1, 0);
    for (uint32_t c : col) ++t.start[c + 1];
    for (size_t i = 0; i < cols; ++i) t.start[i + 1] += t.start[i];
    t.col.resize(col.size());
    t.value.resize(value.size());
    std::vector<size_t> fill(t.start.begin(), t.start.end() - 1);
    for (size_t r = 0; r < rows; ++r) {
      for (size_t k = start[r]; k < start[r + 1]; ++k) {
        const size_t at = fill[col[k]]++;
        t.col[at] = static_cast<uint32_t>(r);
        t.value[at] = value[k];
      }
    }
    return t;
  }
};

// Dense row-major matrix.
struct Dense {
  size_t rows = 0;
  size_t cols = 0;
  std::vector<double> a;
  Dense() = default;
  Dense(size_t r, size_t c) : rows(r), cols(c), a(r * c, 0.0) {}
  double* row(size_t r) { return a.data() + r * cols; }
  const double* row(size_t r) const { return a.data() + r * cols; }
};

template <typename Fn>
void parallel_rows(size_t rows, Fn fn) {
  const size_t threads = std::max<size_t>(1, std::min<size_t>(8, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (size_t r = t; r < rows; r += threads) fn(r);
    });
  }
  for (auto& th : pool) th.join();
}

// out = m * x
Dense multiply(const Csr& m, const Dense& x) {
  Dense out(m.rows, x.cols);
  parallel_rows(m.rows, [&](size_t r) {
    double* o = out.row(r);
    for (size_t k = m.start[r]; k < m.start[r + 1]; ++k) {
      const double v = m.value[k];
      const double* xr = x.row(m.col[k]);
      for (size_t c = 0; c < x.cols; ++c) o[c] += v * xr[c];
    }
  });
  return out;
}

// Orthonormal columns spanning those of y (modified Gram-Schmidt, twice).
void orthonormalise(Dense& y) {
  const size_t m = y.rows;
  const size_t l = y.cols;
  std::vector<std::vector<double>> col(l, std::vector<double>(m));
  for (size_t i = 0; i < m; ++i) {
    for (size_t c = 0; c < l; ++c) col[c][i] = y.a[i * l + c];
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t c = 0; c < l; ++c) {
      for (size_t p = 0; p < c; ++p) {
        double d = 0.0;
        for (size_t i = 0; i < m; ++i) d += col[c][i] * col[p][i];
        for (size_t i = 0; i < m; ++i) col[c][i] -= d * col[p][i];
      }
      double n = 0.0;
      for (size_t i = 0; i < m; ++i) n += col[c][i] * col[c][i];
      n = std::sqrt(n);
      for (size_t i = 0; i < m; ++i) col[c][i] = n > 1e-300 ? col[c][i] / n : 0.0;
    }
  }
  for (size_t i = 0; i < m; ++i) {
    for (size_t c = 0; c < l; ++c) y.a[i * l + c] = col[c][i];
  }
}

// Eigen-decomposition of a symmetric matrix by cyclic Jacobi rotations.
// Returns eigenvalues; `vectors` gets the eigenvectors as columns.
std::vector<double> symmetric_eigen(Dense s, Dense& vectors) {
  const size_t n = s.rows;
  vectors = Dense(n, n);
  for (size_t i = 0; i < n; ++i) vectors.a[i * n + i] = 1.0;
  for (int sweep = 0; sweep < 60; ++sweep) {
    double off = 0.0;
    for (size_t p = 0; p < n; ++p) {
      for (size_t q = p + 1; q < n; ++q) off += s.a[p * n + q] * s.a[p * n + q];
    }
    if (off < 1e-22) break;
    for (size_t p = 0; p < n; ++p) {
      for (size_t q = p + 1; q < n; ++q) {
        const double apq = s.a[p * n + q];
        if (std::fabs(apq) < 1e-300) continue;
        const double theta = (s.a[q * n + q] - s.a[p * n + p]) / (2.0 * apq);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0);
        const double sn = t * c;
        for (size_t k = 0; k < n; ++k) {
          const double akp = s.a[k * n + p];
          const double akq = s.a[k * n + q];
          s.a[k * n + p] = c * akp - sn * akq;
          s.a[k * n + q] = sn * akp + c * akq;
        }
        for (size_t k = 0; k < n; ++k) {
          const double apk = s.a[p * n + k];
          const double aqk = s.a[q * n + k];
          s.a[p * n + k] = c * apk - sn * aqk;
          s.a[q * n + k] = sn * apk + c * aqk;
        }
        for (size_t k = 0; k < n; ++k) {
          const double vkp = vectors.a[k * n + p];
          const double vkq = vectors.a[k * n + q];
          vectors.a[k * n + p] = c * vkp - sn * vkq;
          vectors.a[k * n + q] = sn * vkp + c * vkq;
        }
      }
    }
  }
  std::vector<double> values(n);
  for (size_t i = 0; i < n; ++i) values[i] = s.a[i * n + i];
  return values;
}

// Rows of U * sqrt(Sigma) of the rank-`k` truncated SVD of `a`.
Dense truncated_svd_embedding(const Csr& a, size_t k) {
  const Csr at = a.transposed();
  const size_t l = k + kOversample;
  Rng rng{kSeed};
  Dense omega(a.cols, l);
  for (double& x : omega.a) x = rng.gaussian();
  Dense q = multiply(a, omega);
  orthonormalise(q);
  for (int it = 0; it < kPowerIterations; ++it) {
    Dense z = multiply(at, q);
    orthonormalise(z);
    q = multiply(a, z);
    orthonormalise(q);
    std::cerr << "  power iteration " << (it + 1) << "\n";
  }
  // B = Q^T A, kept as its transpose; B B^T = (A^T Q)^T (A^T Q).
  const Dense bt = multiply(at, q);
  Dense bbt(l, l);
  parallel_rows(l, [&](size_t i) {
    for (size_t j = 0; j < l; ++j) {
      double sum = 0.0;
      for (size_t r = 0; r < bt.rows; ++r) sum += bt.a[r * l + i] * bt.a[r * l + j];
      bbt.a[i * l + j] = sum;
    }
  });
  Dense eigenvectors;
  const std::vector<double> eigenvalues = symmetric_eigen(bbt, eigenvectors);
  std::vector<size_t> order(l);
  for (size_t i = 0; i < l; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return eigenvalues[x] > eigenvalues[y]; });

  // Singular vectors are defined up to sign; fix it so the run is reproducible
  // whatever rotation order produced them.
  Dense embedding(a.rows, k);
  for (size_t c = 0; c < k; ++c) {
    const size_t e = order[c];
    const double sigma = std::sqrt(std::max(0.0, eigenvalues[e]));
    const double weight = std::sqrt(sigma);
    std::vector<double> u(a.rows, 0.0);
    for (size_t r = 0; r < a.rows; ++r) {
      double sum = 0.0;
      for (size_t j = 0; j < l; ++j) sum += q.a[r * l + j] * eigenvectors.a[j * l + e];
      u[r] = sum;
    }
    double sign_sum = 0.0;
    for (double x : u) sign_sum += x * x * x;
    const double sign = sign_sum < 0 ? -1.0 : 1.0;
    for (size_t r = 0; r < a.rows; ++r) embedding.a[r * k + c] = sign * u[r] * weight;
  }
  return embedding;
}

void normalise_rows(Dense& m) {
  for (size_t r = 0; r < m.rows; ++r) {
    double* row = m.row(r);
    double n = 0.0;
    for (size_t c = 0; c < m.cols; ++c) n += row[c] * row[c];
    if (n <= 0.0) continue;
    n = std::sqrt(n);
    for (size_t c = 0; c < m.cols; ++c) row[c] /= n;
  }
}

// ---------------------------------------------------------------- build

struct Options {
  fs::path wordnet;
  fs::path vocabulary;
  fs::path out;
  size_t rows = 24000;
};

Options parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--wordnet") o.wordnet = argv[i + 1];
    else if (key == "--vocabulary") o.vocabulary = argv[i + 1];
    else if (key == "--out") o.out = argv[i + 1];
    else if (key == "--rows") o.rows = std::stoul(argv[i + 1]);
    else {
      std::cerr << "unknown option " << key << "\n";
      std::exit(2);
    }
  }
  if (o.wordnet.empty() || o.vocabulary.empty() || o.out.empty()) {
    std::cerr << "usage: generate_embeddings --wordnet DIR --vocabulary FILE --out DIR [--rows N]\n";
    std::exit(2);
  }
  return o;
}

class Cooccurrence {
 public:
  explicit Cooccurrence(size_t rows) : rows_(rows) {}
  void add(uint32_t a, uint32_t b, double w) {
    if (a == b) return;
    rows_[a][b] += w;
    rows_[b][a] += w;
  }
  // Positive PMI with context-distribution smoothing, rows sorted by column.
  Csr ppmi() const {
    const size_t n = rows_.size();
    std::vector<double> row_sum(n, 0.0);
    std::vector<double> col_sum(n, 0.0);
    std::vector<std::vector<std::pair<uint32_t, double>>> sorted(n);
    for (size_t r = 0; r < n; ++r) {
      sorted[r].assign(rows_[r].begin(), rows_[r].end());
      std::sort(sorted[r].begin(), sorted[r].end());
      for (const auto& [c, v] : sorted[r]) {
        row_sum[r] += v;
        col_sum[c] += v;
      }
    }
    double smoothed_total = 0.0;
    std::vector<double> smoothed(n);
    for (size_t c = 0; c < n; ++c) {
      smoothed[c] = std::pow(col_sum[c], kContextSmoothing);
      smoothed_total += smoothed[c];
    }
    Csr m;
    m.rows = m.cols = n;
    m.start.push_back(0);
    for (size_t r = 0; r < n; ++r) {
      for (const auto& [c, v] : sorted[r]) {
        const double pmi = std::log(v * smoothed_total / (row_sum[r] * smoothed[c]));
        if (pmi <= 0.0) continue;
        m.col.push_back(c);
        m.value.push_back(pmi);
      }
      m.start.push_back(m.col.size());
    }
    return m;
  }

 private:
  std::vector<std::unordered_map<uint32_t, double>> rows_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse_options(argc, argv);
  const Splitter splitter;

  std::cerr << "reading WordNet from " << options.wordnet << "\n";
  const std::vector<Synset> synsets = read_wordnet(options.wordnet);
  const WorkVocabulary work = read_work_vocabulary(options.vocabulary);
  std::cerr << "  " << synsets.size() << " synsets, " << work.groups.size() << " work groups\n";

  // Work groups with the Bulgarian forms of their words.
  std::vector<std::vector<std::string>> group_words(work.groups.size());
  std::set<std::string> required;
  for (size_t g = 0; g < work.groups.size(); ++g) {
    for (const std::string& term : work.groups[g].terms) {
      for (const std::string& w : splitter.words(term)) {
        if (!is_vocabulary_word(w)) continue;
        group_words[g].push_back(w);
        for (const std::string& f : bulgarian_forms(w)) group_words[g].push_back(f);
      }
    }
    for (const std::string& w : group_words[g]) required.insert(w);
  }

  // Word counts over WordNet's lemmas and glosses.
  std::map<std::string, uint64_t> counts;
  for (const Synset& s : synsets) {
    for (const std::string& lemma : s.lemmas) {
      for (const std::string& w : splitter.words(lemma)) counts[w] += 2;
    }
    for (const std::string& w : splitter.words(s.gloss)) ++counts[w];
  }
  std::vector<std::pair<std::string, uint64_t>> ranked;
  for (const auto& [w, c] : counts) {
    if (is_vocabulary_word(w)) ranked.emplace_back(w, c);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.second > y.second; });

  const size_t word_budget = options.rows - kSuffixes.size();
  std::vector<std::string> words(required.begin(), required.end());
  for (const auto& [w, c] : ranked) {
    if (words.size() >= word_budget) break;
    if (!required.count(w)) words.push_back(w);
  }
  // Ids: most frequent first, work words by their WordNet count too.
  std::stable_sort(words.begin(), words.end(), [&](const std::string& x, const std::string& y) {
    const auto cx = counts.count(x) ? counts.at(x) : 0;
    const auto cy = counts.count(y) ? counts.at(y) : 0;
    return cx > cy;
  });

  Json vocab = Json::object();
  uint32_t next_id = 0;
  for (const std::string& w : words) vocab[w] = next_id++;
  for (const std::string& s : kSuffixes) vocab["##" + s] = next_id++;
  const size_t rows = next_id;
  // The special tokens sit past the last row, so they never add a vector.
  const char* specials[] = {"[PAD]", "[UNK]", "[CLS]", "[SEP]"};
  Json added = Json::array();
  for (const char* s : specials) {
    added.push_back({{"id", next_id}, {"content", s}, {"single_word", false}, {"lstrip", false},
                     {"rstrip", false}, {"normalized", false}, {"special", true}});
    vocab[s] = next_id++;
  }
  const Json definition = {
      {"version", "1.0"},
      {"truncation", nullptr},
      {"padding", nullptr},
      {"added_tokens", added},
      {"normalizer", kNormalizer},
      {"pre_tokenizer", kPreTokenizer},
      {"post_processor", nullptr},
      {"decoder", {{"type", "WordPiece"}, {"prefix", "##"}, {"cleanup", true}}},
      {"model",
       {{"type", "WordPiece"},
        {"unk_token", "[UNK]"},
        {"continuing_subword_prefix", "##"},
        {"max_input_chars_per_word", 100},
        {"vocab", vocab}}}};
  const std::string tokenizer_text = definition.dump();
  auto tokenizer = corvane::semantic::Tokenizer::parse(tokenizer_text);
  if (!tokenizer) {
    std::cerr << "tokenizer refused: " << tokenizer.error() << "\n";
    return 1;
  }
  std::cerr << "  vocabulary: " << rows << " rows (" << required.size() << " work words)\n";

  auto encode = [&](const std::string& text) {
    std::vector<uint32_t> ids;
    auto got = tokenizer->encode(corvane::text::to_lower(text));
    if (!got) return ids;
    for (uint32_t id : *got) {
      if (id < rows) ids.push_back(id);
    }
    return ids;
  };

  std::cerr << "counting co-occurrences\n";
  Cooccurrence cooc(rows);
  std::vector<std::vector<uint32_t>> lemma_ids(synsets.size());
  for (size_t i = 0; i < synsets.size(); ++i) {
    for (const std::string& lemma : synsets[i].lemmas) {
      for (uint32_t id : encode(lemma)) lemma_ids[i].push_back(id);
    }
  }
  for (size_t i = 0; i < synsets.size(); ++i) {
    const auto& lemmas = lemma_ids[i];
    const std::vector<uint32_t> gloss = encode(synsets[i].gloss);
    for (size_t a = 0; a < lemmas.size(); ++a) {
      for (size_t b = a + 1; b < lemmas.size(); ++b) cooc.add(lemmas[a], lemmas[b], kLemmaWithLemma);
      for (uint32_t g : gloss) cooc.add(lemmas[a], g, kLemmaWithGloss);
      for (size_t r : synsets[i].related) {
        const auto& rel = lemma_ids[r];
        for (size_t k = 0; k < rel.size() && k < 3; ++k) cooc.add(lemmas[a], rel[k], kLemmaWithRelated);
      }
    }
    for (size_t p = 0; p < gloss.size(); ++p) {
      for (size_t q = p + 1; q < gloss.size() && q <= p + 3; ++q) {
        cooc.add(gloss[p], gloss[q], kGlossWindow / static_cast<double>(q - p));
      }
    }
  }
  std::vector<std::vector<uint32_t>> group_ids(work.groups.size());
  std::vector<std::set<uint32_t>> topic_ids(work.topics.size());
  for (size_t g = 0; g < work.groups.size(); ++g) {
    std::set<uint32_t> unique;
    for (const std::string& w : group_words[g]) {
      for (uint32_t id : encode(w)) unique.insert(id);
    }
    group_ids[g].assign(unique.begin(), unique.end());
    for (size_t a = 0; a < group_ids[g].size(); ++a) {
      for (size_t b = a + 1; b < group_ids[g].size(); ++b) cooc.add(group_ids[g][a], group_ids[g][b], kWorkGroup);
    }
    topic_ids[work.groups[g].topic].insert(unique.begin(), unique.end());
  }
  for (const auto& topic : topic_ids) {
    const std::vector<uint32_t> ids(topic.begin(), topic.end());
    for (size_t a = 0; a < ids.size(); ++a) {
      for (size_t b = a + 1; b < ids.size(); ++b) cooc.add(ids[a], ids[b], kWorkTopic);
    }
  }

  std::cerr << "positive PMI\n";
  const Csr ppmi = cooc.ppmi();
  std::cerr << "  " << ppmi.value.size() << " non-zero entries\n";
  std::cerr << "truncated SVD to " << kDim << " dimensions\n";
  Dense embedding = truncated_svd_embedding(ppmi, kDim);
  normalise_rows(embedding);

  std::cerr << "retrofitting the work groups\n";
  std::vector<std::set<uint32_t>> neighbours(rows);
  for (const auto& ids : group_ids) {
    for (uint32_t a : ids) {
      for (uint32_t b : ids) {
        if (a != b) neighbours[a].insert(b);
      }
    }
  }
  const Dense original = embedding;
  for (int it = 0; it < kRetrofitIterations; ++it) {
    Dense next = embedding;
    for (size_t r = 0; r < rows; ++r) {
      if (neighbours[r].empty()) continue;
      const double beta = 1.0 / static_cast<double>(neighbours[r].size());
      double* out = next.row(r);
      const double* own = original.row(r);
      for (size_t c = 0; c < kDim; ++c) {
        double sum = own[c];
        for (uint32_t n : neighbours[r]) sum += beta * embedding.row(n)[c];
        out[c] = sum / 2.0;
      }
    }
    embedding = std::move(next);
  }
  normalise_rows(embedding);

  double max_abs = 0.0;
  for (double x : embedding.a) max_abs = std::max(max_abs, std::fabs(x));
  const auto scale = static_cast<float>(max_abs / 127.0);
  std::vector<int8_t> bytes(rows * kDim);
  std::array<double, kDim> mean{};
  for (size_t r = 0; r < rows; ++r) {
    for (size_t c = 0; c < kDim; ++c) {
      const double q = std::nearbyint(embedding.a[r * kDim + c] / static_cast<double>(scale));
      const auto b = static_cast<int8_t>(std::clamp(q, -127.0, 127.0));
      bytes[r * kDim + c] = b;
      mean[c] += static_cast<double>(b) * static_cast<double>(scale);
    }
  }
  double mean_norm = 0.0;
  for (double& m : mean) {
    m /= static_cast<double>(rows);
    mean_norm += m * m;
  }
  mean_norm = std::sqrt(mean_norm);
  Json common = Json::array();
  for (double m : mean) common.push_back(static_cast<float>(mean_norm > 0 ? m / mean_norm : 0.0));

  fs::create_directories(options.out);
  {
    std::ofstream(options.out / "tokenizer.json", std::ios::binary) << tokenizer_text;
    std::ofstream out(options.out / "vectors.i8", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const Json meta = {{"dim", kDim}, {"scale", scale}, {"rows", rows}, {"common", common}};
    std::ofstream(options.out / "meta.json", std::ios::binary) << meta.dump() << "\n";
  }
  std::cerr << "wrote " << options.out << ": " << rows << " rows, scale " << scale << "\n";
  return 0;
}
