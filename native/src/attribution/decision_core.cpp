#include "attribution/decision_core.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "attribution/claimants.h"
#include "attribution/match_group.h"
#include "attribution/orderings.h"
#include "attribution/place.h"
#include "attribution/place_match.h"
#include "attribution/place_tokenizer.h"
#include "attribution/resemblance.h"
#include "attribution/semantic_query.h"
#include "attribution/vocabulary.h"
#include "attribution/weight_sums.h"

namespace corvane {
namespace {

constexpr float kMinAnchorStrength = 0.3f;
constexpr float kMinBookingMargin = 0.15f;
constexpr float kMinGroupWeight = 0.35f;
constexpr size_t kStrongTermsNeeded = 2;
constexpr float kRunnerDivisorFloor = 0.000001f;
constexpr float kMinGroupMargin = 0.15f;
constexpr float kVetoSimilarity = 0.27f;

std::string_view term_kind_name(TermKind kind) {
  switch (kind) {
    case TermKind::title:
      return "title";
    case TermKind::description:
      return "description";
    case TermKind::milestone:
      return "milestone";
    case TermKind::project_name:
      return "project";
    case TermKind::task_keyword:
    case TermKind::project_keyword:
      return "declared";
  }
  return "";
}

std::string_view hit_label(const TermHit& hit) { return hit.on_title ? "title" : "side"; }

template <typename T>
void append_unique(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

std::string join(const std::vector<std::string_view>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// One decision's inputs, and the place tokens, which only the claimant
// search needs and so are formed on first use.
class Decision {
 public:
  Decision(const CalibrationState& state, const Place& place, CalendarDate today,
           std::span<const AttributionSignal> signals, DecisionEvidence& evidence,
           const SemanticLookup& lookup)
      : state_(state),
        place_(place),
        today_(today),
        signals_(signals),
        evidence_(evidence),
        lookup_(lookup) {}

  AttributionDecision run();

 private:
  struct GroupTest {
    float top_norm = 0.0f;
    float runner_norm = 0.0f;
    bool passed = false;
  };

  const std::vector<std::string>& place_tokens();
  std::optional<Suggestion> anchor(AnchorSite site);
  AttributionDecision claimant_or_nomination(AnchorSite site);
  BookDecision book(const PlaceMatch& best, float runner);
  std::vector<MatchGroup> groups() const;
  GroupTest group_test(const std::vector<MatchGroup>& groups) const;
  AttributionDecision after_group_test(const MatchGroup& top, const GroupTest& test);
  Suggestion claimant_beats_group(Suggestion claim, const MatchGroup& top, const GroupTest& test);
  Suggestion project_suggestion(const MatchGroup& top, const GroupTest& test);

  const CalibrationState& state_;
  const Place& place_;
  CalendarDate today_;
  std::span<const AttributionSignal> signals_;
  DecisionEvidence& evidence_;
  const SemanticLookup& lookup_;
  std::vector<PlaceMatch> matches_;
  std::optional<std::vector<std::string>> place_tokens_;
};

const std::vector<std::string>& Decision::place_tokens() {
  if (place_tokens_) return *place_tokens_;
  std::vector<std::string> tokens = tokenize_place(place_.title);
  for (const std::string* part : {&place_.section, &place_.host}) {
    std::vector<std::string> more = tokenize_place(*part);
    tokens.insert(tokens.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
  }
  place_tokens_ = dedupe_tokens(std::move(tokens));
  return *place_tokens_;
}

std::optional<Suggestion> Decision::anchor(AnchorSite site) {
  return find_claimants(state_, place_.host, place_.exe, signals_, place_tokens(), today_, site,
                        evidence_);
}

AttributionDecision Decision::claimant_or_nomination(AnchorSite site) {
  if (auto claim = anchor(site)) return *std::move(claim);
  if (auto nominated = nominate_by_resemblance(state_, place_, evidence_, lookup_)) {
    return *std::move(nominated);
  }
  return SilentDecision{};
}

BookDecision Decision::book(const PlaceMatch& best, float runner) {
  std::vector<std::string> channel_texts;
  std::vector<std::string_view> words;
  for (uint32_t k = 0; k <= static_cast<uint32_t>(TermKind::project_keyword); ++k) {
    words.clear();
    for (const TermHit& hit : best.hits) {
      if (hit.on_title && hit.term->kind == static_cast<TermKind>(k))
        words.push_back(hit.term->text);
    }
    if (words.empty()) continue;
    channel_texts.push_back(std::string(term_kind_name(static_cast<TermKind>(k))) + " matched " +
                            join(words, ", "));
  }
  words.clear();
  for (const TermHit& hit : best.hits) {
    if (!hit.on_title) words.push_back(hit.term->text);
  }
  if (!words.empty()) channel_texts.push_back("address/app matched " + join(words, ", "));

  std::vector<std::string_view> channel_views(channel_texts.begin(), channel_texts.end());
  const Entity& entity = *best.entity;
  BookDecision out{entity.id,
                   entity.title,
                   entity.project_id,
                   entity.kind,
                   join(channel_views, "; ") + " (" + entity.kind + ": " + entity.title + ")",
                   best.score};

  std::vector<std::string_view> labels;
  for (const TermHit& hit : best.hits) append_unique(labels, hit_label(hit));
  evidence_.score = best.score;
  evidence_.explained_w = best.explained_w;
  evidence_.explained_t = best.explained_t;
  evidence_.matched_token_count = best.hits.size();
  evidence_.channels = join(labels, "+");
  evidence_.margin = best.score - runner;
  evidence_.reason = out.reason;
  return out;
}

std::vector<MatchGroup> Decision::groups() const {
  std::vector<MatchGroup> groups;
  for (const PlaceMatch& m : matches_) {
    const std::string& project_id = m.entity->project_id;
    if (project_id.empty()) continue;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const MatchGroup& g) { return g.project_id == project_id; });
    if (it == groups.end()) {
      groups.push_back(MatchGroup{project_id, 0.0f, 0.0f, {}});
      it = groups.end() - 1;
    }
    it->members.push_back(&m);
  }
  std::unordered_map<uint64_t, float> all;
  std::unordered_map<uint64_t, float> on_title;
  const auto keep_largest = [](std::unordered_map<uint64_t, float>& map, const TermHit& hit) {
    auto [it, inserted] = map.try_emplace(hit.term_id, hit.weight);
    if (!inserted && hit.weight > it->second) it->second = hit.weight;
  };
  bool any_title_weight = false;
  for (MatchGroup& g : groups) {
    all.clear();
    on_title.clear();
    for (const PlaceMatch* m : g.members) {
      for (const TermHit& hit : m->hits) {
        keep_largest(all, hit);
        if (hit.on_title) keep_largest(on_title, hit);
      }
    }
    g.weight = sum_weights_by_id(all);
    g.title_weight = sum_weights_by_id(on_title);
    group_member_order(g.members);
    any_title_weight = any_title_weight || g.title_weight > 0.0f;
  }
  // Once any project is named on the title itself, projects that only the
  // address or program speaks of no longer compete.
  if (any_title_weight) {
    std::erase_if(groups, [](const MatchGroup& g) { return !(g.title_weight > 0.0f); });
  }
  project_group_order(groups);
  return groups;
}

Decision::GroupTest Decision::group_test(const std::vector<MatchGroup>& groups) const {
  const MatchGroup& top = groups.front();
  const float place_weight = matches_.front().place_weight;
  GroupTest test;
  test.top_norm = place_weight > 0.0f ? std::min(top.weight / place_weight, 1.0f) : 0.0f;
  if (groups.size() > 1) {
    test.runner_norm =
        std::min(groups[1].weight / std::max(place_weight, kRunnerDivisorFloor), 1.0f);
  }

  bool side_task_words = false;
  bool title_task_words = false;
  std::vector<uint64_t> strong_ids;
  std::vector<uint64_t> covered_ids;
  for (const PlaceMatch* m : top.members) {
    for (const TermHit& hit : m->hits) {
      if (is_own_word(hit.term->kind)) {
        (hit.on_title ? title_task_words : side_task_words) = true;
      }
      if (hit.term->specificity > COMMON_WORD_SPECIFICITY) append_unique(strong_ids, hit.term_id);
    }
    for (uint64_t id : m->title_term_ids) append_unique(covered_ids, id);
  }
  const uint64_t token_count = top.members.front()->title_token_count;
  const float coverage =
      token_count == 0 ? 0.0f
                       : static_cast<float>(covered_ids.size()) / static_cast<float>(token_count);

  test.passed = top.weight >= kMinGroupWeight && (side_task_words || top.title_weight > 0.0f) &&
                strong_ids.size() >= kStrongTermsNeeded && test.top_norm >= state_.suggest &&
                (!title_task_words || coverage >= state_.title_coverage_floor) &&
                test.top_norm - test.runner_norm >= kMinGroupMargin;
  return test;
}

AttributionDecision Decision::after_group_test(const MatchGroup& top, const GroupTest& test) {
  if (state_.ai_layer && state_.semantic_index && lookup_.similarity) {
    const std::optional<float> similarity =
        lookup_.similarity(*state_.semantic_index, semantic_query_text(place_), top.project_id);
    if (similarity && *similarity < kVetoSimilarity) {
      std::optional<Suggestion> claim = anchor(AnchorSite::post_veto);
      if (!claim || claim->project_id == top.project_id) return SilentDecision{};
      return *std::move(claim);
    }
  }
  std::optional<Suggestion> claim = anchor(AnchorSite::beats_group);
  // A declared program (an editor, a terminal) is open for many projects at
  // once; the words on the page say more than the program does.
  const bool group_wins = !claim || claim->project_id == top.project_id ||
                          evidence_.anchor_place_kind == std::optional<std::string>("app");
  if (group_wins) return project_suggestion(top, test);
  return claimant_beats_group(*std::move(claim), top, test);
}

Suggestion Decision::claimant_beats_group(Suggestion claim, const MatchGroup& top,
                                          const GroupTest& test) {
  std::vector<std::string> ids;
  size_t c = 0;
  size_t m = 0;
  const auto take = [&](const std::string& id) {
    if (ids.size() < MAX_CANDIDATES) append_unique(ids, id);
  };
  while (ids.size() < MAX_CANDIDATES &&
         (c < claim.candidate_ids.size() || m < top.members.size())) {
    if (c < claim.candidate_ids.size()) take(claim.candidate_ids[c++]);
    if (m < top.members.size()) take(top.members[m++]->entity->id);
  }
  const std::optional<std::string_view> group_name = project_name_for(state_, top.project_id);

  evidence_.score = claim.confidence;
  evidence_.margin = test.top_norm - test.runner_norm;
  evidence_.reason = claim.reason;

  claim.candidate_ids = std::move(ids);
  claim.reason +=
      "; the words on this page also match " + std::string(group_name.value_or("another project"));
  claim.alt_project_id = top.project_id;
  claim.alt_project_label =
      group_name ? std::optional<std::string>(std::string(*group_name)) : std::nullopt;
  claim.milestone.reset();
  claim.nominated = false;
  return claim;
}

Suggestion Decision::project_suggestion(const MatchGroup& top, const GroupTest& test) {
  std::vector<std::string_view> words;
  std::vector<std::string_view> labels;
  float explained_w = 0.0f;
  float explained_t = 0.0f;
  for (const PlaceMatch* m : top.members) {
    for (const TermHit& hit : m->hits) {
      append_unique(words, std::string_view(hit.term->text));
      append_unique(labels, hit_label(hit));
    }
    explained_w = std::max(explained_w, m->explained_w);
    explained_t = std::max(explained_t, m->explained_t);
  }
  std::optional<std::string> milestone = top.members.front()->entity->milestone;
  for (const PlaceMatch* m : top.members) {
    if (m->entity->milestone != milestone) milestone.reset();
  }
  const std::optional<std::string_view> name = project_name_for(state_, top.project_id);

  Suggestion s;
  s.project_id = top.project_id;
  for (const PlaceMatch* m : top.members) {
    if (s.candidate_ids.size() >= MAX_CANDIDATES) break;
    s.candidate_ids.push_back(m->entity->id);
  }
  const std::string where = milestone ? *milestone : std::string(name.value_or("this project"));
  s.reason = "matched " + join(words, ", ") + " across " + std::to_string(top.members.size()) +
             " task(s) in " + where + " \u2014 enough to name the project, not the task";
  if (name) s.project_label = std::string(*name);
  s.milestone = std::move(milestone);
  s.confidence = test.top_norm;

  evidence_.score = test.top_norm;
  evidence_.explained_w = explained_w;
  evidence_.explained_t = explained_t;
  evidence_.matched_token_count = words.size();
  evidence_.channels = join(labels, "+");
  evidence_.margin = test.top_norm - test.runner_norm;
  evidence_.reason = s.reason;
  return s;
}

AttributionDecision Decision::run() {
  matches_ = match_place(state_, place_, today_, signals_);
  if (matches_.empty()) return claimant_or_nomination(AnchorSite::nothing_scored);

  const PlaceMatch* best = &matches_.front();
  for (const PlaceMatch& m : matches_) {
    if (m.score > best->score) best = &m;
  }
  float runner = 0.0f;
  for (const PlaceMatch& m : matches_) {
    if (&m != best && m.score > runner) runner = m.score;
  }
  if (state_.booking_enabled && best->bookable && best->score >= state_.book &&
      best->explained_t >= state_.theta_t && best->explained_w >= state_.theta_w &&
      best->anchor_strength >= kMinAnchorStrength && best->score - runner >= kMinBookingMargin) {
    return book(*best, runner);
  }

  const std::vector<MatchGroup> project_groups = groups();
  if (project_groups.empty()) return claimant_or_nomination(AnchorSite::fallthrough);
  const GroupTest test = group_test(project_groups);
  if (!test.passed) return claimant_or_nomination(AnchorSite::fallthrough);
  return after_group_test(project_groups.front(), test);
}

}  // namespace

AttributionDecision decide_attribution(const CalibrationState& state, std::string_view title,
                                       std::string_view host, std::string_view section,
                                       std::string_view exe, CalendarDate today,
                                       std::span<const AttributionSignal> signals,
                                       DecisionEvidence& evidence, const SemanticLookup& lookup) {
  const Place place = decompose_place(title, host, section, exe);
  return Decision(state, place, today, signals, evidence, lookup).run();
}

}  // namespace corvane
