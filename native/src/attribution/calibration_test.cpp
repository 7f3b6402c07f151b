#include "attribution/calibration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "classifier/semantic/semantic_artifact.h"

namespace corvane {
namespace {

const CalendarDate kToday = make_date(2026, 3, 10);

TaskCtx task(std::string id, std::string title, std::string project_id) {
  TaskCtx t;
  t.id = std::move(id);
  t.title = std::move(title);
  t.project_id = std::move(project_id);
  return t;
}

std::vector<ProjectCtx> three_projects() {
  std::vector<ProjectCtx> ps(3);
  const char* names[] = {"Apollo", "Borealis", "Cascade"};
  for (int i = 0; i < 3; ++i) {
    ps[i].id = "p" + std::to_string(i);
    ps[i].name = names[i];
  }
  return ps;
}

// Distinct five-letter words that match no other ("qaaaa", "qaaab", ...).
std::string word(int i) {
  std::string w = "q";
  for (int k = 3; k >= 0; --k) {
    int d = i;
    for (int j = 0; j < k; ++j) d /= 26;
    w += static_cast<char>('a' + d % 26);
  }
  return w;
}

// `n` tasks of two words each that no other task shares, spread over 3 projects.
std::vector<TaskCtx> distinct_tasks(int n) {
  std::vector<TaskCtx> tasks;
  for (int i = 0; i < n; ++i) {
    tasks.push_back(task("t" + std::to_string(i), word(2 * i) + " " + word(2 * i + 1), "p" + std::to_string(i % 3)));
  }
  return tasks;
}

CalibrationState calibrate(const std::vector<TaskCtx>& tasks) {
  return calibrate_thresholds(tasks, three_projects(), kToday, false);
}

void expect_shipped_thresholds(const CalibrationState& s) {
  EXPECT_EQ(s.book, 0.45f);
  EXPECT_EQ(s.suggest, 0.3f);
  EXPECT_EQ(s.theta_w, 0.5f);
  EXPECT_EQ(s.theta_t, 0.3f);
  EXPECT_EQ(s.title_coverage_floor, 0.0f);
  EXPECT_TRUE(s.booking_enabled);
}

TEST(UncalibratedState, ShippedDefaults) {
  const CalibrationState s = uncalibrated_state();
  EXPECT_EQ(s.note, "empty corpus; shipped defaults in force");
  expect_shipped_thresholds(s);
  EXPECT_EQ(s.positive_count + s.hard_count + s.background_count, 0u);
  EXPECT_TRUE(s.entities.empty());
  EXPECT_TRUE(s.ai_layer);
  EXPECT_FALSE(s.semantic_index);
}

TEST(CalibrateThresholds, WorkspaceSize) {
  std::vector<std::string> notes;
  CalibrationHooks hooks;
  hooks.record_note = [&](std::string_view note) { notes.emplace_back(note); };

  const CalibrationState small = calibrate_thresholds(distinct_tasks(11), three_projects(), kToday, false, hooks);
  EXPECT_EQ(small.note, "workspace too small to calibrate; shipped defaults in force");
  expect_shipped_thresholds(small);
  EXPECT_EQ(small.entities.size(), 11u);  // the vocabulary is kept whatever the outcome
  EXPECT_EQ(calibrate({}).note, "workspace too small to calibrate; shipped defaults in force");

  // Twelve tasks run the probes. Every task is recognised at 0.85 and no
  // rival scores, so book and suggest derive 0 (below their bands), and the
  // browser probes explain every content word (above the theta band).
  const CalibrationState twelve = calibrate_thresholds(distinct_tasks(12), three_projects(), kToday, false, hooks);
  EXPECT_EQ(twelve.note,
            "calibrated book=0.450 suggest=0.300 from 12 pos / 12 hard / 64 bg (kappa 0.144)"
            " | book NOT calibrated (derived 0.000 below floor \u2014 hard negatives too weak to measure "
            "against); keeping 0.45"
            " | suggest NOT calibrated (derived 0.000 outside band \u2014 background references likely "
            "overlap this workspace); keeping 0.3"
            " | theta_w NOT calibrated (derived 1.000 outside band); keeping 0.5"
            " | theta_t NOT calibrated (derived 1.000 outside band); keeping 0.3");
  EXPECT_EQ(twelve.title_coverage_floor, 0.5f);  // clamped to theta_w
  EXPECT_TRUE(twelve.booking_enabled);
  EXPECT_EQ(notes, (std::vector<std::string>{small.note, twelve.note}));
}

TEST(CalibrateThresholds, Sampling) {
  EXPECT_EQ(calibrate(distinct_tasks(239)).hard_count, 239u);
  const CalibrationState wide = calibrate(distinct_tasks(240));
  EXPECT_EQ(wide.hard_count, 120u);  // step 2
  EXPECT_EQ(wide.positive_count, 120u);
}

TEST(CalibrateThresholds, StopWordTitlesGiveTooFewReferences) {
  std::vector<TaskCtx> tasks;
  for (int i = 0; i < 30; ++i) tasks.push_back(task("t" + std::to_string(i), "Fix the bug in the view", "p0"));
  const CalibrationState s = calibrate(tasks);
  EXPECT_EQ(s.note, "too few usable references; shipped defaults in force");
  expect_shipped_thresholds(s);
  EXPECT_EQ(s.positive_count + s.hard_count + s.background_count, 0u);
}

TEST(CalibrateThresholds, TasksTooAlikeDisableBooking) {
  // Pairs of tasks in two projects whose titles differ only in stop words.
  std::vector<TaskCtx> tasks;
  for (int i = 0; i < 6; ++i) {
    const std::string words = word(2 * i) + " " + word(2 * i + 1);
    tasks.push_back(task("a" + std::to_string(i), words, "p0"));
    tasks.push_back(task("b" + std::to_string(i), "Fix the " + words, "p1"));
  }
  const CalibrationState s = calibrate(tasks);
  EXPECT_EQ(s.note,
            "BOOKING DISABLED: right answers (0.150 at p10) do not separate from the best wrong ones "
            "(0.150 at p90); tasks are too alike to name by words alone");
  EXPECT_EQ(s.book, 1.1f);
  EXPECT_FALSE(s.booking_enabled);
  EXPECT_EQ(s.suggest, 0.2f);  // derived 0 on the background, clamped
  EXPECT_EQ(s.theta_w, 0.5f);
  EXPECT_EQ(s.theta_t, 0.3f);
  EXPECT_EQ(s.hard_count, 12u);
  EXPECT_EQ(s.background_count, 64u);
}

TEST(CalibrateThresholds, HardNegativesAreOtherProjectsAndOtherTitles) {
  // Pairs share two of three words. As rivals in other projects they score
  // as high as the right answers; as siblings in one project, or as twins
  // of one title, they are no wrong answers.
  const auto pairs = [](bool same_project, bool same_title) {
    std::vector<TaskCtx> tasks;
    for (int i = 0; i < 6; ++i) {
      const std::string shared = word(3 * i) + " " + word(3 * i + 1) + " ";
      const std::string other = same_title ? word(3 * i + 1) : word(3 * i + 2);
      tasks.push_back(task("a" + std::to_string(i), shared + word(3 * i + 1), "p" + std::to_string(i % 3)));
      tasks.push_back(task("b" + std::to_string(i), shared + other,
                           "p" + std::to_string(same_project ? i % 3 : (i + 1) % 3)));
    }
    return tasks;
  };
  EXPECT_TRUE(calibrate(pairs(false, false)).note.starts_with("BOOKING DISABLED"));
  EXPECT_TRUE(calibrate(pairs(true, false)).note.starts_with("calibrated"));
  EXPECT_TRUE(calibrate(pairs(false, true)).note.starts_with("calibrated"));
}

TEST(CalibrateThresholds, BackgroundReferencesEqualToATaskTitleAreSkipped) {
  std::vector<TaskCtx> tasks = distinct_tasks(12);
  tasks[0].title = "Write the launch blog post";
  EXPECT_EQ(calibrate(tasks).background_count, 63u);
  tasks[1].title = "Run stakeholder interviews and capture product goals";  // listed twice
  EXPECT_EQ(calibrate(tasks).background_count, 61u);
  tasks[1].title = "run stakeholder interviews and capture product goals";  // compared exactly
  EXPECT_EQ(calibrate(tasks).background_count, 63u);
}

semantic::SemanticArtifact word_artifact() {
  nlohmann::json vocab = nlohmann::json::object();
  for (int i = 0; i < 8; ++i) vocab[word(i)] = i;
  vocab["<unk>"] = 8;
  const nlohmann::json def = {{"normalizer", nullptr},
                              {"pre_tokenizer", {{"type", "Whitespace"}}},
                              {"model", {{"type", "WordLevel"}, {"unk_token", "<unk>"}, {"vocab", vocab}}}};
  auto tokenizer = semantic::Tokenizer::from_json(def);
  EXPECT_TRUE(tokenizer.ok()) << tokenizer.error();
  std::vector<int8_t> rows(8 * 256, 0);
  for (size_t r = 0; r < 8; ++r) rows[r * 256 + r] = 1;
  return semantic::SemanticArtifact{std::move(*tokenizer), std::move(rows), 8, 1.0f, {}};
}

TEST(CalibrateThresholds, SemanticIndexFollowsTheAiLayer) {
  const semantic::SemanticArtifact artifact = word_artifact();
  CalibrationHooks hooks;
  hooks.build_index = [&](std::span<const semantic::SemanticEntry> groups) {
    return semantic::build_semantic_index(&artifact, groups);
  };
  const std::vector<TaskCtx> tasks = distinct_tasks(4);
  const CalibrationState on = calibrate_thresholds(tasks, three_projects(), kToday, true, hooks);
  ASSERT_TRUE(on.semantic_index);
  EXPECT_EQ(on.semantic_index->project_vectors.size(), 3u);
  EXPECT_TRUE(on.ai_layer);
  const CalibrationState off = calibrate_thresholds(tasks, three_projects(), kToday, false, hooks);
  EXPECT_FALSE(off.semantic_index);
  EXPECT_FALSE(off.ai_layer);
  EXPECT_TRUE(calibrate_thresholds(tasks, three_projects(), kToday, true, hooks).semantic_index);
  // Without loaded embeddings no index is built and the channel stays off.
  EXPECT_FALSE(calibrate_thresholds(tasks, three_projects(), kToday, true).semantic_index);
}

TEST(Quantile, IndexRoundsHalfAwayFromZero) {
  const std::vector<float> three = {0.0f, 1.0f, 2.0f};
  EXPECT_EQ(quantile(three, 0.25), 1.0f);  // 0.5 rounds up
  EXPECT_EQ(quantile(three, 0.2), 0.0f);
  EXPECT_EQ(quantile(three, 0.75), 2.0f);
  EXPECT_EQ(quantile(three, 0.995), 2.0f);
  EXPECT_EQ(quantile({7.0f}, 0.01), 7.0f);
  EXPECT_EQ(quantile({}, 0.5), 0.0f);
}

std::vector<float> same(size_t n, float v) { return std::vector<float>(n, v); }

// Derivation on given samples: the working state starts with the shipped
// thresholds, as calibration hands it over.
CalibrationState derive(CalibrationSamples samples) {
  CalibrationState s = uncalibrated_state();
  s.note = "not yet calibrated";
  derive_thresholds(std::move(samples), s);
  return s;
}

TEST(DeriveThresholds, CalibratedWithoutWarnings) {
  // Hard negatives 0.00 .. 0.55 in any order: q.995 = 0.55, IQR = 0.40 - 0.15.
  std::vector<float> hard;
  for (int i = 11; i >= 0; --i) hard.push_back(static_cast<float>(i) / 20.0f);
  std::swap(hard[2], hard[7]);
  const CalibrationState s =
      derive({same(12, 0.9f), hard, same(12, 0.6f), same(12, 0.5f), same(12, 0.25f)});
  const float kappa = 0.5f / std::sqrt(12.0f);
  EXPECT_FLOAT_EQ(s.book, 0.55f + kappa * (0.4f - 0.15f));
  EXPECT_EQ(s.note, "calibrated book=0.586 suggest=0.250 from 12 pos / 12 hard / 12 bg (kappa 0.144)");
  EXPECT_EQ(s.suggest, 0.25f);
  EXPECT_EQ(s.theta_w, 0.6f);
  EXPECT_EQ(s.theta_t, 0.5f);
  EXPECT_EQ(s.title_coverage_floor, 0.6f);
  EXPECT_TRUE(s.booking_enabled);
}

TEST(DeriveThresholds, Bands) {
  struct Case {
    float hard;
    float background;
    float window;
    float title;
    float book;
    float suggest;
    const char* tail;
  };
  const Case cases[] = {
      {0.3f, 0.2f, 0.1f, 0.8f, 0.3f, 0.2f, ""},
      {0.9f, 0.8f, 0.8f, 0.1f, 0.9f, 0.8f, ""},
      {0.2999f, 0.5f, 0.5f, 0.5f, 0.45f, 0.5f,
       " | book NOT calibrated (derived 0.300 below floor \u2014 hard negatives too weak to measure against); "
       "keeping 0.45"},
      {0.9001f, 0.5f, 0.5f, 0.5f, 0.45f, 0.5f,
       " | book NOT calibrated (derived 0.900 above ceiling \u2014 hard negatives indistinguishable from "
       "positives); keeping 0.45"},
      {0.5f, 0.85f, 0.5f, 0.5f, 0.5f, 0.3f,
       " | suggest NOT calibrated (derived 0.850 outside band \u2014 background references likely overlap "
       "this workspace); keeping 0.3"},
      {0.5f, 0.5f, 0.05f, 0.81f, 0.5f, 0.5f,
       " | theta_w NOT calibrated (derived 0.050 outside band); keeping 0.5"
       " | theta_t NOT calibrated (derived 0.810 outside band); keeping 0.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hard);
    const CalibrationState s =
        derive({same(12, 0.95f), same(12, c.hard), same(12, c.window), same(12, c.title), same(12, c.background)});
    EXPECT_EQ(s.book, c.book);
    EXPECT_EQ(s.suggest, c.suggest);
    EXPECT_TRUE(s.note.ends_with(std::string("(kappa 0.144)") + c.tail)) << s.note;
  }
}

TEST(DeriveThresholds, EmptySharesKeepTheDefaults) {
  const CalibrationState s = derive({same(12, 0.9f), same(12, 0.5f), {}, {}, same(12, 0.5f)});
  EXPECT_EQ(s.theta_w, 0.5f);
  EXPECT_EQ(s.theta_t, 0.3f);
  EXPECT_EQ(s.title_coverage_floor, 0.0f);
  EXPECT_TRUE(s.note.ends_with(" | theta_w NOT calibrated (derived 0.000 outside band); keeping 0.5"
                               " | theta_t NOT calibrated (derived 0.000 outside band); keeping 0.3"));
}

TEST(DeriveThresholds, FewBackgroundScoresFallBackToHardNegatives) {
  const CalibrationState s = derive({same(12, 0.9f), same(12, 0.4f), same(12, 0.5f), same(12, 0.5f), same(11, 0.25f)});
  EXPECT_EQ(s.suggest, 0.4f);
  EXPECT_EQ(s.background_count, 11u);
}

TEST(DeriveThresholds, BookingDisabled) {
  const CalibrationState s = derive({same(12, 0.3f), same(14, 0.5f), same(12, 0.6f), same(12, 0.6f), same(12, 0.95f)});
  EXPECT_EQ(s.note,
            "BOOKING DISABLED: right answers (0.300 at p10) do not separate from the best wrong ones "
            "(0.500 at p90); tasks are too alike to name by words alone");
  EXPECT_EQ(s.book, 1.1f);
  EXPECT_EQ(s.suggest, 0.8f);
  EXPECT_FALSE(s.booking_enabled);
  EXPECT_EQ(s.theta_w, 0.5f);
  EXPECT_EQ(s.theta_t, 0.3f);
  EXPECT_EQ(s.title_coverage_floor, 0.0f);
  EXPECT_EQ(s.positive_count, 12u);
  EXPECT_EQ(s.hard_count, 14u);
  EXPECT_EQ(s.background_count, 12u);
}

TEST(DeriveThresholds, TooFew) {
  for (const auto& [positives, hard] : {std::pair<size_t, size_t>{11, 12}, {12, 11}}) {
    const CalibrationState s = derive({same(positives, 0.9f), same(hard, 0.1f), same(12, 0.5f), same(12, 0.5f), same(12, 0.1f)});
    EXPECT_EQ(s.note, "too few usable references; shipped defaults in force");
    expect_shipped_thresholds(s);
    EXPECT_EQ(s.positive_count + s.hard_count + s.background_count, 0u);
  }
}

}  // namespace
}  // namespace corvane
