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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "classifier/semantic/tokenizer.h"
#include "corpus.h"
#include "svd.h"
#include "text/lower.h"

namespace fs = std::filesystem;
using namespace embeddings;

namespace {

constexpr size_t kDim = 256;
constexpr int kRetrofitIterations = 10;
constexpr double kContextSmoothing = 0.75;

// Weights of one co-occurrence, by where the two words met.
constexpr double kLemmaWithLemma = 1.0;
constexpr double kLemmaWithGloss = 1.0;
constexpr double kLemmaWithRelated = 0.5;
constexpr double kGlossWindow = 0.5;  // divided by the distance, up to 3 apart
constexpr double kWorkGroup = 6.0;
constexpr double kWorkTopic = 1.0;

// Continuation pieces, so common inflections of known words still encode.
const std::vector<std::string> kSuffixes = {
    "s",   "es",  "ed",   "d",    "ing", "er",  "ers", "ly",   "ment", "ments", "ness",
    "ion", "ions", "ation", "ations", "al", "able", "ity", "ize", "ized", "izing", "ise",
    "ised", "ising", "y", "ist", "ists", "ful", "less", "ive", "ic", "ical", "ism", "or", "ors",
    "а", "я", "и", "та", "то", "те", "ът", "ят", "ия", "ите", "ата", "ове", "овете", "ни",
    "на", "но", "не", "ане", "ене", "ния", "нето", "ка", "ки", "ме", "ва", "ват", "ха"};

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
