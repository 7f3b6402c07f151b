// The artifact in native/resources/embeddings, found through the source-tree
// candidate of developer builds.
#include <gtest/gtest.h>

#include <filesystem>

#include "classifier/semantic/semantic_artifact.h"
#include "classifier/semantic/semantic_index.h"

namespace corvane::semantic {
namespace {

const SemanticArtifact* shipped() {
  static const std::optional<SemanticArtifact> artifact = [] {
    const auto dir = source_tree_embeddings_dir();
    if (!dir) return std::optional<SemanticArtifact>{};
    // A resource folder that holds nothing, so only the source tree qualifies.
    return load_semantic_artifact(std::filesystem::path("/nonexistent-corvane-resources"));
  }();
  return artifact ? &*artifact : nullptr;
}

TEST(ShippedArtifact, LoadsWithItsSpecialTokensPastTheRows) {
  if (!source_tree_embeddings_dir()) GTEST_SKIP() << "built without the source-tree resources";
  const SemanticArtifact* artifact = shipped();
  ASSERT_NE(artifact, nullptr);
  EXPECT_GT(artifact->rows, 10000u);
  EXPECT_GT(artifact->scale, 0.0f);
  ASSERT_TRUE(artifact->common);
  EXPECT_NEAR(dot(*artifact->common, *artifact->common), 1.0f, 1e-4);
  for (const char* special : {"[PAD]", "[UNK]", "[CLS]", "[SEP]"}) {
    const auto id = artifact->tokenizer.model().id_of(special);
    ASSERT_TRUE(id) << special;
    EXPECT_GE(*id, artifact->rows) << special;
  }
  // Nonsense encodes as the unknown token and so has no vector.
  EXPECT_FALSE(embed_text(*artifact, "qzxv wvqj", {}));
}

TEST(ShippedArtifact, SimilarWorkTextsScoreHigher) {
  if (!source_tree_embeddings_dir()) GTEST_SKIP() << "built without the source-tree resources";
  const SemanticArtifact* artifact = shipped();
  ASSERT_NE(artifact, nullptr);
  struct Case {
    const char* text;
    const char* near;
    const char* far;
  };
  const Case cases[] = {
      {"invoice payment", "billing", "football"},
      {"Fix login bug in the backend", "software development", "cooking recipes"},
      {"quarterly budget report", "finance and accounting", "gardening"},
      {"customer support ticket", "help desk", "astronomy"},
      {"logo mockup", "graphic design", "tax return"},
      {"sprint planning meeting", "project management", "music playlist"},
      {"фактура за плащане", "billing", "football"},
      {"среща с клиента", "customer meeting", "football match"},
      {"поддръжка на клиенти", "customer support", "gardening"},
      {"грешка в кода", "software bug", "рецепта"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<SemanticEntry> entries = {{"near", {c.near}}, {"far", {c.far}}};
    const auto index = build_semantic_index(artifact, entries);
    ASSERT_TRUE(index);
    const auto near = semantic_similarity(artifact, *index, c.text, "near");
    const auto far = semantic_similarity(artifact, *index, c.text, "far");
    ASSERT_TRUE(near && far);
    EXPECT_GT(*near, *far);
  }
}

TEST(ShippedArtifact, RanksProjectsByTheirTaskTitles) {
  if (!source_tree_embeddings_dir()) GTEST_SKIP() << "built without the source-tree resources";
  const SemanticArtifact* artifact = shipped();
  ASSERT_NE(artifact, nullptr);
  const std::vector<SemanticEntry> projects = {
      {"billing", {"Send invoices to clients", "Payment reminders", "Monthly billing run"}},
      {"dev", {"Fix login bug", "Deploy backend release", "Code review of the API"}},
      {"design", {"Logo redesign", "Website mockups", "Brand colour palette"}},
      {"support", {"Answer customer tickets", "Escalate incident", "Help desk training"}},
      {"hr", {"Interview candidates", "Payroll and salaries", "Vacation requests"}},
  };
  const auto index = build_semantic_index(artifact, projects);
  ASSERT_TRUE(index);
  const std::pair<const char*, const char*> cases[] = {
      {"Invoice overdue for ACME", "billing"},   {"фактура", "billing"},
      {"грешка при вход", "dev"},                {"New logo draft", "design"},
      {"Customer complained about the outage", "support"},
      {"наемане на служители", "hr"},            {"PR review merge conflict", "dev"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto ranked = rank_by_resemblance(artifact, *index, text);
    ASSERT_EQ(ranked.size(), projects.size());
    EXPECT_EQ(ranked.front().key, expected);
  }
}

}  // namespace
}  // namespace corvane::semantic
