#include "classifier/semantic/semantic_index.h"

#include <gtest/gtest.h>

#include <cmath>

#include "classifier/semantic/artifact_cell.h"
#include "classifier/semantic/semantic_artifact.h"

namespace corvane::semantic {
namespace {

using Json = nlohmann::json;

// Rows: alpha = e0, beta = e1, gamma = e2, delta = e3. "ghost" has an id past
// the last row; "<unk>" too.
SemanticArtifact small_artifact(std::optional<Vector> common = std::nullopt) {
  const Json def = {{"normalizer", nullptr},
                    {"pre_tokenizer", {{"type", "Whitespace"}}},
                    {"model",
                     {{"type", "WordLevel"},
                      {"unk_token", "<unk>"},
                      {"vocab", {{"alpha", 0}, {"beta", 1}, {"gamma", 2}, {"delta", 3}, {"ghost", 10}, {"<unk>", 11}}}}}};
  auto tokenizer = Tokenizer::from_json(def);
  EXPECT_TRUE(tokenizer.ok());
  std::vector<int8_t> rows(4 * 256, 0);
  for (size_t r = 0; r < 4; ++r) rows[r * 256 + r] = 1;
  return SemanticArtifact{std::move(*tokenizer), std::move(rows), 4, 1.0f, common};
}

Vector unit(size_t k) {
  Vector v{};
  v[k] = 1.0f;
  return v;
}

TEST(EmbedText, WeightedMeanOfRowsCountingRepeats) {
  const SemanticArtifact artifact = small_artifact();
  const auto v = embed_text(artifact, "Alpha alpha BETA ghost", {});
  ASSERT_TRUE(v);
  EXPECT_FLOAT_EQ((*v)[0], 2.0f / std::sqrt(5.0f));
  EXPECT_FLOAT_EQ((*v)[1], 1.0f / std::sqrt(5.0f));

  const auto weighted = embed_text(artifact, "alpha beta", {{0, 3.0f}});
  ASSERT_TRUE(weighted);
  EXPECT_FLOAT_EQ((*weighted)[0], 3.0f / std::sqrt(10.0f));

  for (const char* text : {"ghost", "", "   ", "ghost nobody"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(embed_text(artifact, text, {}));
  }
  // A zero total weight gives no vector rather than a division by zero.
  EXPECT_FALSE(embed_text(artifact, "alpha", {{0, 0.0f}}));
}

TEST(SemanticIndex, TokenWeightsAreInverseDocumentFrequencies) {
  const SemanticArtifact artifact = small_artifact();
  const std::vector<SemanticEntry> two = {{"p", {"alpha beta"}}, {"q", {"alpha gamma ghost"}}};
  const auto index = build_semantic_index(&artifact, two);
  ASSERT_TRUE(index);
  EXPECT_FLOAT_EQ(index->token_weights.at(0), 0.1f);         // in both
  EXPECT_FLOAT_EQ(index->token_weights.at(1), 0.7931472f);   // in one of 2
  EXPECT_FLOAT_EQ(index->token_weights.at(10), 0.7931472f);  // weighed though it has no row

  std::vector<SemanticEntry> ten;
  for (int i = 0; i < 10; ++i) ten.push_back({"k" + std::to_string(i), {i == 0 ? "delta alpha" : "alpha"}});
  const auto wide = build_semantic_index(&artifact, ten);
  ASSERT_TRUE(wide);
  EXPECT_NEAR(wide->token_weights.at(3), 2.402585f, 1e-6);
}

TEST(SemanticIndex, RefusesWhatCannotBeCompared) {
  const SemanticArtifact artifact = small_artifact();
  struct Case {
    const char* name;
    std::vector<SemanticEntry> entries;
  };
  const std::vector<Case> cases = {
      {"no entries", {}},
      {"one entry", {{"p", {"alpha"}}}},
      {"only one entry with a known token", {{"p", {"alpha"}}, {"q", {"ghost", ""}}}},
      {"two entries under one key", {{"p", {"alpha"}}, {"p", {"beta"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(build_semantic_index(&artifact, c.entries));
  }
  const std::vector<SemanticEntry> fine = {{"p", {"alpha"}}, {"q", {"beta"}}};
  EXPECT_FALSE(build_semantic_index(nullptr, fine));
}

TEST(SemanticIndex, RepeatedKeyKeepsTheLaterVectorAndBothCount) {
  const SemanticArtifact artifact = small_artifact();
  const std::vector<SemanticEntry> entries = {{"p", {"alpha"}}, {"q", {"beta"}}, {"p", {"gamma"}}};
  const auto index = build_semantic_index(&artifact, entries);
  ASSERT_TRUE(index);
  EXPECT_EQ(index->project_vectors.size(), 2u);
  EXPECT_FLOAT_EQ(index->token_weights.at(0), std::log(3.0f) + 0.1f);  // N is 3
  EXPECT_GT(*semantic_similarity(&artifact, *index, "gamma", "p"), 0.9f);
  EXPECT_LT(*semantic_similarity(&artifact, *index, "alpha", "p"), 0.1f);
}

TEST(SemanticIndex, CommonDirectionFromTheArtifactOnlyBelowFourEntries) {
  const SemanticArtifact artifact = small_artifact(unit(3));
  const std::vector<SemanticEntry> three = {{"p", {"alpha delta"}}, {"q", {"beta delta"}}, {"r", {"gamma"}}};
  const auto small = build_semantic_index(&artifact, three);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->common, unit(3));
  // The artifact's direction is gone from every project vector.
  for (const auto& [key, p] : small->project_vectors) EXPECT_NEAR(p[3], 0.0f, 1e-6) << key;

  std::vector<SemanticEntry> four = three;
  four.push_back({"s", {"gamma"}});
  const auto large = build_semantic_index(&artifact, four);
  ASSERT_TRUE(large);
  // The mean of the four sentence vectors, normalised: e0+e1 parts, delta and gamma.
  Vector mean{};
  for (const auto& e : four) {
    const auto v = embed_text(artifact, e.texts[0], large->token_weights);
    for (size_t k = 0; k < EMBEDDING_DIM; ++k) mean[k] += (*v)[k] / 4.0f;
  }
  normalise(mean);
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(large->common[k], mean[k], 1e-6) << k;
  EXPECT_GT(large->common[2], large->common[0]);
}

TEST(SemanticSimilarity, NoneWhenNothingCanBeCompared) {
  const SemanticArtifact artifact = small_artifact();
  const std::vector<SemanticEntry> entries = {{"p", {"alpha"}}, {"q", {"beta"}}};
  const auto index = build_semantic_index(&artifact, entries);
  ASSERT_TRUE(index);
  EXPECT_FALSE(semantic_similarity(&artifact, *index, "alpha", "missing"));
  EXPECT_FALSE(semantic_similarity(&artifact, *index, "ghost", "p"));
  EXPECT_FALSE(semantic_similarity(&artifact, *index, "", "p"));
  EXPECT_FALSE(semantic_similarity(nullptr, *index, "alpha", "p"));
  EXPECT_FALSE(semantic_similarity(&artifact, SemanticIndex{}, "alpha", "p"));
  EXPECT_TRUE(rank_by_resemblance(&artifact, *index, "ghost").empty());
  EXPECT_TRUE(rank_by_resemblance(nullptr, *index, "alpha").empty());
}

TEST(SemanticSimilarity, CaseDoesNotMatter) {
  const SemanticArtifact artifact = small_artifact();
  const std::vector<SemanticEntry> entries = {{"p", {"Alpha beta"}}, {"q", {"GAMMA"}}, {"r", {"delta"}}};
  const auto index = build_semantic_index(&artifact, entries);
  ASSERT_TRUE(index);
  const auto upper = semantic_similarity(&artifact, *index, "ALPHA BETA", "p");
  const auto lower = semantic_similarity(&artifact, *index, "alpha beta", "p");
  ASSERT_TRUE(upper && lower);
  EXPECT_EQ(*upper, *lower);
  EXPECT_GT(*lower, 0.5f);
}

TEST(RankByResemblance, HighestFirstAndAgreesWithSimilarity) {
  const SemanticArtifact artifact = small_artifact();
  // Query "alpha" is e0; each project sits at a chosen cosine to it.
  SemanticIndex index;
  for (const auto& [key, cosine] : {std::pair{"low", 0.2f}, {"high", 0.9f}, {"mid", 0.5f}}) {
    Vector p{};
    p[0] = cosine;
    p[1] = std::sqrt(1.0f - cosine * cosine);
    index.project_vectors.emplace(key, p);
  }
  const auto ranked = rank_by_resemblance(&artifact, index, "alpha");
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].key, "high");
  EXPECT_EQ(ranked[1].key, "mid");
  EXPECT_EQ(ranked[2].key, "low");
  for (const Resemblance& r : ranked) {
    EXPECT_EQ(r.similarity, *semantic_similarity(&artifact, index, "alpha", r.key));
  }
  EXPECT_NEAR(ranked[0].similarity, 0.9f, 1e-6);
}

TEST(SemanticIndex, ProcessWideFormsNeedTheLoadedArtifact) {
  // No test fills the program's cell, so it stays uninitialised here.
  ASSERT_FALSE(semantic_artifact_loaded());
  const std::vector<SemanticEntry> entries = {{"p", {"alpha"}}, {"q", {"beta"}}};
  EXPECT_FALSE(build_semantic_index(entries));
  const SemanticArtifact artifact = small_artifact();
  const auto index = build_semantic_index(&artifact, entries);
  ASSERT_TRUE(index);
  EXPECT_FALSE(semantic_similarity(*index, "alpha", "p"));
  EXPECT_FALSE(embed_text("alpha", {}));
  EXPECT_TRUE(rank_by_resemblance(*index, "alpha").empty());
}

}  // namespace
}  // namespace corvane::semantic
