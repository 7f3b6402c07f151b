#include "attribution/calibration.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "attribution/orderings.h"
#include "attribution/place.h"
#include "attribution/place_match.h"

namespace corvane {

const std::array<std::string_view, 64> BACKGROUND_REFERENCES = {
    // Website design and build
    "Run the kickoff call and write the requirements brief",
    "Set up the project, hosting and deployment pipeline",
    "Run post-launch checks and hand over documentation",
    // Android app development
    "Run stakeholder interviews and capture product goals",
    "Wire push notifications and background work scheduling",
    // iOS app development
    "Run stakeholder interviews and capture product goals",
    "Write unit and UI tests for critical paths",
    // SaaS MVP
    "Define the problem statement and target user",
    "Build search and filtering across core records",
    "Complete the launch readiness checklist",
    // E-commerce store launch
    "Select the store platform and register the domain",
    "Place test orders across payment and shipping combinations",
    // Brand identity package
    "Run the discovery workshop and write the creative brief",
    // Marketing campaign
    "Define campaign goals and success metrics",
    "Verify tracking and conversion events end to end",
    // SEO overhaul
    "Run a full technical crawl of the site",
    "Write briefs for the first three priority articles",
    // Client onboarding
    "Run the welcome call and confirm scope",
    // Software maintenance retainer
    "Define service levels and included scope",
    "Agree the plan and priorities for next month",
    // Design system
    "Inventory existing UI components across products",
    "Specify elevation, radius and border treatments",
    "Write unit and interaction tests for the component set",
    "Run onboarding sessions for design and engineering",
    // UX research study
    "Clarify the research questions with stakeholders",
    "Brief note-takers and observers on their role",
    "Identify patterns and quantify how often each appeared",
    // Cloud migration
    "Compile an inventory of servers, services and databases",
    "Size target compute and storage against the baselines",
    "Document environment conventions for the team",
    "Execute the cutover and confirm replication has drained",
    "Run a migration retrospective and close the project",
    // Third-party integration
    "Review the provider API documentation and rate limits",
    "Write the integration design note for review",
    "Test behaviour at and beyond the rate limit",
    "Document the integration for support and operations",
    // Security audit and hardening
    "Define audit scope and rules of engagement",
    "Record a baseline of confirmed findings",
    "Review cloud roles, service accounts and key rotation",
    "Document accepted risks with owners and review dates",
    // Data migration
    "Inventory source tables, files and record volumes",
    "Review the mapping with data owners and sign it off",
    "Fix defects found in the trial and re-run",
    "Migrate late-arriving and delta records",
    // Product launch
    "Interview recent buyers and lost prospects",
    "Write the launch blog post",
    "Build the target media and analyst list",
    "Publish the launch announcement across owned channels",
    "Run the launch retrospective with all contributors",
    // Content marketing program
    "Build the search demand map for the core topic areas",
    "Assign owners and deadlines for every slot",
    "Optimize titles, meta descriptions and internal links",
    "Publish and schedule the second batch",
    "Identify pieces to update, merge or retire",
    // Recruitment drive
    "Run the role intake session with the hiring manager",
    "Write and send the outreach sequence to sourced candidates",
    "Report pipeline conversion rates to the hiring manager",
    "Model the offer package and secure internal approval",
    "Build the first-month ramp plan with the hiring manager",
    // Video production
    "Run the client briefing and capture the objectives",
    "Build an animatic against a scratch track",
    "Run the pre-production meeting with the client",
    "Build the paper edit and select the best takes",
    "Cut the vertical and square social edits",
};

namespace {

constexpr float kDisabledBook = 1.1f;  // above any score
constexpr float kBookFloor = 0.3f;
constexpr float kBookCeiling = 0.9f;
constexpr float kSuggestFloor = 0.2f;
constexpr float kSuggestCeiling = 0.8f;
constexpr float kThetaFloor = 0.1f;
constexpr float kThetaCeiling = 0.8f;

constexpr std::string_view kTooSmall = "workspace too small to calibrate; shipped defaults in force";
constexpr std::string_view kTooFew = "too few usable references; shipped defaults in force";

// "{:.3}": exactly three decimals.
std::string fixed3(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
  return buf;
}

// "{}" of a kept default: the shortest text that reads back as the float.
std::string shortest(float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

const PlaceMatch* own_match(const std::vector<PlaceMatch>& matches, const Entity& e) {
  for (const PlaceMatch& m : matches) {
    if (m.entity->id == e.id) return &m;
  }
  return nullptr;
}

float best_score(const std::vector<PlaceMatch>& matches) {
  float best = 0.0f;
  bool any = false;
  for (const PlaceMatch& m : matches) {
    if (!any || m.score > best) best = m.score;
    any = true;
  }
  return best;
}

float hard_negative(const std::vector<PlaceMatch>& matches, const Entity& e) {
  float best = 0.0f;
  bool any = false;
  for (const PlaceMatch& m : matches) {
    if (m.entity->project_id == e.project_id || m.entity->title == e.title) continue;
    if (!any || m.score > best) best = m.score;
    any = true;
  }
  return best;
}

float spread(const std::vector<float>& sorted) {
  return std::max(0.0f, quantile(sorted, 0.75) - quantile(sorted, 0.25));
}

}  // namespace

float quantile(const std::vector<float>& sorted, double q) {
  if (sorted.empty()) return 0.0f;
  const size_t n = sorted.size();
  const auto index = static_cast<size_t>(std::round(q * static_cast<double>(n - 1)));
  return sorted[std::min(index, n - 1)];
}

CalibrationSamples measure_references(const CalibrationState& state, CalendarDate today) {
  CalibrationSamples samples;
  const size_t n = state.entities.size();
  const size_t step = std::max<size_t>(1, n / CALIBRATION_SAMPLE_TARGET);
  for (size_t i = 0; i < n; i += step) {
    const Entity& e = state.entities[i];
    const std::vector<PlaceMatch> title_probe =
        match_place(state, decompose_place(e.title, "", "", ""), today, {});
    if (const PlaceMatch* own = own_match(title_probe, e)) samples.positives.push_back(own->score);
    samples.hard_negatives.push_back(hard_negative(title_probe, e));

    const std::string browser_title = e.title + " | " + std::string(project_name_for(state, e.project_id).value_or(""));
    const std::vector<PlaceMatch> browser_probe =
        match_place(state, decompose_place(browser_title, "", "", "chrome"), today, {});
    if (const PlaceMatch* own = own_match(browser_probe, e)) {
      samples.window_shares.push_back(own->explained_w);
      samples.title_shares.push_back(own->explained_t);
    }
  }

  std::unordered_set<std::string_view> titles;
  for (const Entity& e : state.entities) titles.insert(e.title);
  for (std::string_view reference : BACKGROUND_REFERENCES) {
    if (titles.contains(reference)) continue;
    samples.background.push_back(
        best_score(match_place(state, decompose_place(reference, "", "", ""), today, {})));
  }
  return samples;
}

void derive_thresholds(CalibrationSamples samples, CalibrationState& state) {
  std::vector<float>& positives = samples.positives;
  std::vector<float>& hard = samples.hard_negatives;
  std::vector<float>& window_shares = samples.window_shares;
  std::vector<float>& title_shares = samples.title_shares;
  std::vector<float>& background = samples.background;
  for (std::vector<float>* sample : {&positives, &hard, &window_shares, &title_shares, &background}) {
    calibration_sample_order(*sample);
  }

  if (positives.size() < MIN_CALIBRATION_REFERENCES || hard.size() < MIN_CALIBRATION_REFERENCES) {
    state.note = kTooFew;
    return;
  }

  const float kappa = 0.5f / std::sqrt(static_cast<float>(hard.size()));
  const float book_derived = quantile(hard, 0.995) + kappa * spread(hard);
  const std::vector<float>& reference = background.size() >= MIN_CALIBRATION_REFERENCES ? background : hard;
  const float suggest_derived = quantile(reference, 0.95) + kappa * spread(reference);
  const float p10 = quantile(positives, 0.10);
  const float p90 = quantile(hard, 0.90);

  state.positive_count = positives.size();
  state.hard_count = hard.size();
  state.background_count = background.size();

  if (p90 >= p10) {
    state.note = "BOOKING DISABLED: right answers (" + fixed3(p10) +
                 " at p10) do not separate from the best wrong ones (" + fixed3(p90) +
                 " at p90); tasks are too alike to name by words alone";
    state.book = kDisabledBook;
    state.suggest = std::clamp(suggest_derived, kSuggestFloor, kSuggestCeiling);
    state.booking_enabled = false;
    return;
  }

  std::vector<std::string> warnings;
  if (book_derived >= kBookFloor && book_derived <= kBookCeiling) {
    state.book = book_derived;
  } else if (book_derived < kBookFloor) {
    warnings.push_back("book NOT calibrated (derived " + fixed3(book_derived) +
                       " below floor \u2014 hard negatives too weak to measure against); keeping " +
                       shortest(SHIPPED_BOOK));
  } else {
    warnings.push_back("book NOT calibrated (derived " + fixed3(book_derived) +
                       " above ceiling \u2014 hard negatives indistinguishable from positives); keeping " +
                       shortest(SHIPPED_BOOK));
  }
  if (suggest_derived >= kSuggestFloor && suggest_derived <= kSuggestCeiling) {
    state.suggest = suggest_derived;
  } else {
    warnings.push_back("suggest NOT calibrated (derived " + fixed3(suggest_derived) +
                       " outside band \u2014 background references likely overlap this workspace); keeping " +
                       shortest(SHIPPED_SUGGEST));
  }
  const auto calibrate_theta = [&](const std::vector<float>& shares, std::string_view name, float fallback) {
    const float derived = quantile(shares, 0.05);
    if (derived >= kThetaFloor && derived <= kThetaCeiling) return derived;
    warnings.push_back(std::string(name) + " NOT calibrated (derived " + fixed3(derived) +
                       " outside band); keeping " + shortest(fallback));
    return fallback;
  };
  state.theta_w = calibrate_theta(window_shares, "theta_w", SHIPPED_THETA_W);
  state.theta_t = calibrate_theta(title_shares, "theta_t", SHIPPED_THETA_T);
  state.title_coverage_floor = std::clamp(quantile(window_shares, 0.01), 0.0f, state.theta_w);
  state.booking_enabled = true;

  std::string tail;
  for (const std::string& w : warnings) tail += " | " + w;
  state.note = "calibrated book=" + fixed3(state.book) + " suggest=" + fixed3(state.suggest) + " from " +
               std::to_string(state.positive_count) + " pos / " + std::to_string(state.hard_count) +
               " hard / " + std::to_string(state.background_count) + " bg (kappa " + fixed3(kappa) + ")" +
               tail;
}

CalibrationState calibrate_thresholds(std::span<const TaskCtx> tasks, std::span<const ProjectCtx> projects,
                                      CalendarDate today, bool ai_layer, const CalibrationHooks& hooks) {
  Vocabulary vocabulary = build_vocabulary(tasks, projects, today, ai_layer, hooks.build_index);
  CalibrationState state = uncalibrated_state();
  state.entities = std::move(vocabulary.entities);
  state.project_names = std::move(vocabulary.project_names);
  state.common_words = std::move(vocabulary.common_words);
  state.semantic_index = std::move(vocabulary.semantic_index);
  state.words = std::move(vocabulary.words);
  state.ai_layer = ai_layer;
  state.note = "not yet calibrated";

  if (state.entities.size() < MIN_CALIBRATION_REFERENCES) {
    state.note = kTooSmall;
  } else {
    derive_thresholds(measure_references(state, today), state);
  }
  if (hooks.record_note) hooks.record_note(state.note);
  return state;
}

}  // namespace corvane
