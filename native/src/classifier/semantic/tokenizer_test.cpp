#include "classifier/semantic/tokenizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/json_nesting_test_support.h"
#include "common/json_parse.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;

// A definition in the published layout, with the parts a case changes.
Json definition(Json normalizer, Json pre_tokenizer, Json model) {
  return Json{{"version", "1.0"},
              {"truncation", nullptr},
              {"padding", nullptr},
              {"added_tokens", Json::array()},
              {"normalizer", std::move(normalizer)},
              {"pre_tokenizer", std::move(pre_tokenizer)},
              {"post_processor", {{"type", "TemplateProcessing"}}},
              {"decoder", {{"type", "WordPiece"}, {"prefix", "##"}}},
              {"model", std::move(model)}};
}

Json word_piece(Json vocab, Json extra = Json::object()) {
  Json model{{"type", "WordPiece"}, {"unk_token", "[UNK]"}, {"vocab", std::move(vocab)}};
  model.update(extra);
  return model;
}

Json word_level(Json vocab) {
  return Json{{"type", "WordLevel"}, {"unk_token", "<unk>"}, {"vocab", std::move(vocab)}};
}

const Json kPieces = {{"[UNK]", 0}, {"invoice", 1}, {"##s", 2}, {"pay", 3},
                      {"##ment", 4}, {",", 5},      {"cafe", 6}, {"café", 7}};

std::vector<uint32_t> encode_or_die(const Json& def, const std::string& text) {
  auto tok = Tokenizer::from_json(def);
  EXPECT_TRUE(tok.ok()) << (tok.ok() ? "" : tok.error());
  if (!tok) return {};
  auto ids = tok->encode(text);
  EXPECT_TRUE(ids.ok()) << (ids.ok() ? "" : ids.error());
  return ids ? *ids : std::vector<uint32_t>{};
}

TEST(Tokenizer, EncodesTheSupportedComponents) {
  const Json bert_norm = {{"type", "BertNormalizer"}, {"clean_text", true},
                          {"handle_chinese_chars", true}, {"strip_accents", nullptr},
                          {"lowercase", true}};
  const Json keep_accents = {{"type", "BertNormalizer"}, {"strip_accents", false}, {"lowercase", true}};
  const Json bert_pre = {{"type", "BertPreTokenizer"}};
  const Json ws_vocab = {{"<unk>", 0}, {"can", 1}, {"'", 2}, {"t", 3}, {"stop", 4}, {"!?", 5}};
  const Json punct_vocab = {{"<unk>", 0}, {"a", 1}, {".", 2}, {"b", 3}, {"..", 4}, {"c", 5},
                            {"a.", 6},    {"b.", 7}, {".b", 8}, {".c", 9}};
  auto punct = [](const char* behavior) {
    return Json{{"type", "Punctuation"}, {"behavior", behavior}};
  };
  struct Case {
    const char* name;
    Json def;
    std::string text;
    std::vector<uint32_t> ids;
  };
  const std::vector<Case> cases = {
      {"word pieces with the ## prefix", definition(bert_norm, bert_pre, word_piece(kPieces)),
       "Invoices, PAYMENT", {1, 2, 5, 3, 4}},
      {"a word with an unmatched part is one unknown token",
       definition(bert_norm, bert_pre, word_piece(kPieces)), "invoicex pay", {0, 3}},
      {"words longer than max_input_chars_per_word are unknown",
       definition(nullptr, {{"type", "WhitespaceSplit"}},
                  word_piece(kPieces, {{"max_input_chars_per_word", 3}})),
       "invoice pay", {0, 3}},
      {"BertNormalizer strips accents when strip_accents is null and lowercase on",
       definition(bert_norm, bert_pre, word_piece(kPieces)), "Café", {6}},
      {"BertNormalizer keeps accents when told to",
       definition(keep_accents, bert_pre, word_piece(kPieces)), "CAFÉ", {7}},
      {"NFD then StripAccents in a Sequence",
       definition({{"type", "Sequence"},
                   {"normalizers", {{{"type", "NFD"}}, {{"type", "StripAccents"}}, {{"type", "Lowercase"}}}}},
                  {{"type", "Whitespace"}}, word_piece(kPieces)),
       "CAFÉ", {6}},
      {"Whitespace splits words from other characters",
       definition(nullptr, {{"type", "Whitespace"}}, word_level(ws_vocab)), "can't stop!?", {1, 2, 3, 4, 5}},
      {"WhitespaceSplit keeps punctuation inside a piece",
       definition(nullptr, {{"type", "WhitespaceSplit"}}, word_level(ws_vocab)), "can't  stop", {0, 4}},
      {"Punctuation Removed", definition(nullptr, punct("Removed"), word_level(punct_vocab)), "a.b..c",
       {1, 3, 5}},
      {"Punctuation Isolated", definition(nullptr, punct("Isolated"), word_level(punct_vocab)), "a.b..c",
       {1, 2, 3, 2, 2, 5}},
      {"Punctuation MergedWithPrevious",
       definition(nullptr, punct("MergedWithPrevious"), word_level(punct_vocab)), "a.b..c", {6, 7, 2, 5}},
      {"Punctuation MergedWithNext", definition(nullptr, punct("MergedWithNext"), word_level(punct_vocab)),
       "a.b..c", {1, 8, 2, 9}},
      {"Punctuation Contiguous", definition(nullptr, punct("Contiguous"), word_level(punct_vocab)),
       "a.b..c", {1, 2, 3, 4, 5}},
      {"pre-tokenizer Sequence applies each step to every piece",
       definition(nullptr,
                  {{"type", "Sequence"},
                   {"pretokenizers", {{{"type", "WhitespaceSplit"}}, punct("Isolated")}}},
                  word_level(punct_vocab)),
       "a. b", {1, 2, 3}},
      {"CJK ideographs stand alone",
       definition(bert_norm, bert_pre, word_level({{"<unk>", 0}, {"中", 1}, {"文", 2}})), "中文", {1, 2}},
      {"Cyrillic is lower-cased with the full mapping",
       definition(keep_accents, bert_pre, word_level({{"<unk>", 0}, {"фактура", 1}, {"й", 2}})),
       "ФАКТУРА Й", {1, 2}},
      {"no normalizer and no pre-tokenizer: the text is one piece",
       definition(nullptr, nullptr, word_level({{"<unk>", 0}, {"a b", 1}})), "a b", {1}},
      {"empty text", definition(bert_norm, bert_pre, word_piece(kPieces)), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(encode_or_die(c.def, c.text), c.ids);
  }
}

TEST(Tokenizer, AddedTokensTruncationAndPadding) {
  const Json vocab = {{"<unk>", 0}, {"a", 1}, {"b", 2}, {"c", 3}, {"[cls]", 4}};
  Json def = definition({{"type", "Lowercase"}}, {{"type", "WhitespaceSplit"}}, word_level(vocab));
  def["added_tokens"] = {
      {{"id", 9}, {"content", "[CLS]"}, {"normalized", false}, {"special", true}, {"lstrip", false},
       {"rstrip", false}, {"single_word", false}},
      {{"id", 8}, {"content", "Xy"}, {"normalized", true}, {"special", false}},
  };
  // The raw token matches before lower-casing; the normalised one after it.
  EXPECT_EQ(encode_or_die(def, "a[CLS]b XY"), (std::vector<uint32_t>{1, 9, 2, 8}));
  EXPECT_EQ(encode_or_die(def, "[cls]"), (std::vector<uint32_t>{4}));

  // single_word matches only a token that stands alone; lstrip and rstrip
  // take the white space beside it.
  Json words = definition(nullptr, {{"type", "Whitespace"}}, word_level({{"<unk>", 0}, {"a", 1}, {"ab", 2}}));
  words["added_tokens"] = {{{"id", 7}, {"content", "ab"}, {"normalized", false}, {"single_word", true}},
                           {{"id", 6}, {"content", "|"}, {"normalized", false}, {"lstrip", true}, {"rstrip", true}}};
  EXPECT_EQ(encode_or_die(words, "ab aab a | a"), (std::vector<uint32_t>{7, 0, 1, 6, 1}));

  struct Case {
    const char* name;
    Json truncation;
    Json padding;
    std::vector<uint32_t> ids;  // of "a b c"
  };
  const std::vector<Case> cases = {
      {"truncated on the right", {{"max_length", 2}, {"direction", "Right"}}, nullptr, {1, 2}},
      {"truncated on the left", {{"max_length", 2}, {"direction", "Left"}}, nullptr, {2, 3}},
      {"padded to a fixed length", nullptr,
       {{"strategy", {{"Fixed", 5}}}, {"direction", "Right"}, {"pad_id", 7}}, {1, 2, 3, 7, 7}},
      {"padded on the left to a multiple", nullptr,
       {{"strategy", "BatchLongest"}, {"direction", "Left"}, {"pad_to_multiple_of", 4}, {"pad_id", 7}},
       {7, 1, 2, 3}},
      {"batch-longest alone pads nothing", nullptr, {{"strategy", "BatchLongest"}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json d = definition(nullptr, {{"type", "WhitespaceSplit"}}, word_level(vocab));
    d["truncation"] = c.truncation;
    d["padding"] = c.padding;
    EXPECT_EQ(encode_or_die(d, "a b c"), c.ids);
  }
}

TEST(Tokenizer, UnknownTokenMissingFromTheVocabularyFailsTheEncoding) {
  const Json no_unk = {{"known", 1}};
  for (const Json& model : {word_piece(no_unk), word_level(no_unk)}) {
    auto tok = Tokenizer::from_json(definition(nullptr, {{"type", "Whitespace"}}, model));
    ASSERT_TRUE(tok.ok());
    EXPECT_TRUE(tok->encode("known").ok());
    EXPECT_FALSE(tok->encode("known stranger").ok());
  }
}

TEST(Tokenizer, RefusesWhatItDoesNotImplement) {
  const Json ok_model = word_piece(kPieces);
  const Json ws = {{"type", "Whitespace"}};
  struct Case {
    const char* name;
    Json def;
  };
  const std::vector<Case> refused = {
      {"BPE model", definition(nullptr, ws, {{"type", "BPE"}, {"vocab", Json::object()}, {"merges", Json::array()}})},
      {"Unigram model", definition(nullptr, ws, {{"type", "Unigram"}, {"vocab", Json::array()}})},
      {"model without a type", definition(nullptr, ws, {{"vocab", Json::object()}})},
      {"no model", definition(nullptr, ws, nullptr)},
      {"vocab id that is not a count", definition(nullptr, ws, word_level({{"a", -1}}))},
      {"vocab id as text", definition(nullptr, ws, word_level({{"a", "1"}}))},
      {"vocab as a list", definition(nullptr, ws, {{"type", "WordLevel"}, {"vocab", Json::array()}})},
      {"NFC normalizer", definition({{"type", "NFC"}}, ws, ok_model)},
      {"NFKC normalizer", definition({{"type", "NFKC"}}, ws, ok_model)},
      {"Replace normalizer", definition({{"type", "Replace"}}, ws, ok_model)},
      {"Precompiled inside a Sequence",
       definition({{"type", "Sequence"}, {"normalizers", {{{"type", "Lowercase"}}, {{"type", "Precompiled"}}}}},
                  ws, ok_model)},
      {"BertNormalizer option of the wrong type",
       definition({{"type", "BertNormalizer"}, {"lowercase", "yes"}}, ws, ok_model)},
      {"ByteLevel pre-tokenizer", definition(nullptr, {{"type", "ByteLevel"}}, ok_model)},
      {"Metaspace inside a Sequence",
       definition(nullptr, {{"type", "Sequence"}, {"pretokenizers", {ws, {{"type", "Metaspace"}}}}}, ok_model)},
      {"unknown punctuation behaviour",
       definition(nullptr, {{"type", "Punctuation"}, {"behavior", "Sideways"}}, ok_model)},
      {"truncation direction", [&] {
         Json d = definition(nullptr, ws, ok_model);
         d["truncation"] = {{"max_length", 4}, {"direction", "Up"}};
         return d;
       }()},
      {"padding strategy", [&] {
         Json d = definition(nullptr, ws, ok_model);
         d["padding"] = {{"strategy", "Longest"}};
         return d;
       }()},
      {"absurd padding length", [&] {
         Json d = definition(nullptr, ws, ok_model);
         d["padding"] = {{"strategy", {{"Fixed", 1ull << 40}}}};
         return d;
       }()},
      {"root that is not an object", Json::array()},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Tokenizer::from_json(c.def).ok());
  }
}

TEST(Tokenizer, TheVocabularyReadFromTheTextIsTheOneAParsedObjectHolds) {
  // Written as text: repeated keys cannot be built as a value.
  const auto text = [](const std::string& model_members, const std::string& rest = "") {
    return R"({"normalizer":null,"pre_tokenizer":{"type":"Whitespace"},)" + rest +
           R"("model":{"type":"WordLevel","unk_token":"u",)" + model_members + "}}";
  };
  struct Case {
    const char* name;
    std::string definition;
    std::vector<std::pair<const char*, std::optional<uint32_t>>> ids;  // token, id or none
    const char* error;  // null: loads
  };
  const std::vector<Case> cases = {
      {"a repeated token: the last wins", text(R"("vocab":{"u":0,"a":1,"b":2,"a":3})"),
       {{"a", 3}, {"b", 2}}, nullptr},
      {"a repeated vocabulary: the last wins", text(R"("vocab":{"u":0,"x":1},"vocab":{"u":0,"a":5})"),
       {{"x", std::nullopt}, {"a", 5}}, nullptr},
      {"a repeated model: the last wins",
       text(R"("vocab":{"u":0,"a":1}},"model":{"type":"WordLevel","vocab":{"b":2})"),
       {{"a", std::nullopt}, {"b", 2}}, nullptr},
      {"the vocabulary before the type", R"({"model":{"vocab":{"u":0,"a":1},"type":"WordLevel","unk_token":"u"}})",
       {{"a", 1}}, nullptr},
      {"a refused id replaced by a good one", text(R"("vocab":{"u":0,"a":-1,"a":4})"), {{"a", 4}}, nullptr},
      {"a good id replaced by a refused one", text(R"("vocab":{"u":0,"a":4,"a":"4"})"), {},
       "vocab id of `a` is not a token id"},
      {"ids that are containers: the first token is named",
       text(R"("vocab":{"u":0,"b":{"id":[1,{"c":2}]},"a":[1],"z":0})"), {},
       "vocab id of `a` is not a token id"},
      {"an id past 32 bits", text(R"("vocab":{"u":0,"big":4294967296})"), {},
       "vocab id of `big` is not a token id"},
      {"a vocabulary outside the model is no vocabulary",
       R"({"vocab":{"a":1},"normalizer":{"type":"Lowercase","vocab":{"b":2}},"model":{"type":"WordLevel"}})", {},
       "model without a vocab"},
      {"a vocabulary that is a list", text(R"("vocab":[["a",1]])"), {}, "model without a vocab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto tok = Tokenizer::parse(c.definition);
    if (c.error) {
      ASSERT_FALSE(tok.ok());
      EXPECT_EQ(tok.error(), c.error);
      continue;
    }
    ASSERT_TRUE(tok.ok()) << tok.error();
    for (const auto& [token, id] : c.ids) EXPECT_EQ(tok->model().id_of(token), id) << token;
  }
  EXPECT_EQ(Tokenizer::parse("{\"model\": ").error(), "not valid JSON");
}

TEST(Tokenizer, LoadsFromAFile) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("corvane_tokenizer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream(dir / "good.json") << definition(nullptr, {{"type", "Whitespace"}}, word_piece(kPieces)).dump();
    std::ofstream(dir / "broken.json") << "{\"model\": ";
    std::ofstream(dir / "at_bound.json") << testing_support::nested_arrays(kMaxJsonDepth);
    std::ofstream(dir / "too_deep.json") << testing_support::nested_arrays(kMaxJsonDepth + 1);
  }
  auto good = Tokenizer::load(dir / "good.json");
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good->encode("pay"), (std::vector<uint32_t>{3}));
  EXPECT_FALSE(Tokenizer::load(dir / "broken.json").ok());
  EXPECT_FALSE(Tokenizer::load(dir / "missing.json").ok());
  EXPECT_EQ(Tokenizer::load(dir / "at_bound.json").error(), "definition is not an object");
  EXPECT_EQ(Tokenizer::load(dir / "too_deep.json").error(),
            "nested deeper than 128 levels: " + (dir / "too_deep.json").string());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvane::semantic
