#include "attribution/claimants.h"

#include <algorithm>
#include <vector>

#include "attribution/domain_match.h"
#include "attribution/orderings.h"
#include "attribution/place_checks.h"
#include "attribution/word_match.h"
#include "text/lower.h"
#include "text/trim.h"

namespace corvane {
namespace {

template <typename T>
bool contains(const std::vector<T>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void append_unique(std::vector<std::string>& list, std::string_view value) {
  if (!contains(list, value)) list.emplace_back(value);
}

const Entity* entity_by_id(const CalibrationState& state, std::string_view id) {
  for (const Entity& e : state.entities) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

// What the search has found so far.
struct Claims {
  std::vector<std::string> projects;    // claimant project ids, in the order found
  std::vector<std::string> candidates;  // entity ids, in the order found
  std::optional<std::string> first_value;
};

bool learned_claim_matches(const AttributionSignal& signal, std::string_view value,
                           std::string_view host, std::string_view program) {
  if (signal.signal_type == "domain") {
    if (is_local_host(value)) return false;
    return !host.empty() && host_matches_domain(host, value, true);
  }
  if (signal.signal_type == "app") {
    if (is_browser(value)) return false;
    return !program.empty() && program_matches(value, program);
  }
  return false;
}

void add_learned_claims(const CalibrationState& state, std::span<const AttributionSignal> signals,
                        std::string_view host, std::string_view program, Claims& claims) {
  std::vector<const AttributionSignal*> ordered;
  ordered.reserve(signals.size());
  for (const AttributionSignal& s : signals) ordered.push_back(&s);
  signal_confirmation_order(ordered);
  for (const AttributionSignal* signal : ordered) {
    if (signal->confirmations < MIN_CLAIM_CONFIRMATIONS) continue;
    // Lower-cased but deliberately not trimmed: the value must be what the
    // user confirmed, byte for byte.
    const std::string value = text::to_lower(signal->signal_value);
    if (value.empty()) continue;
    if (!learned_claim_matches(*signal, value, host, program)) continue;
    const Entity* entity = entity_by_id(state, signal->entity_id);
    if (!entity) continue;
    append_unique(claims.candidates, signal->entity_id);
    append_unique(claims.projects, entity->project_id);
    if (!claims.first_value) claims.first_value = value;
  }
}

const std::string* first_declared_domain(const Entity& entity, std::string_view host) {
  if (host.empty()) return nullptr;
  for (const std::string& d : entity.domains) {
    if (!d.empty() && host_matches_domain(host, d, true)) return &d;
  }
  return nullptr;
}

// A browser is no place of its own: its pages are judged by their host.
const std::string* first_declared_app(const Entity& entity, std::string_view program) {
  if (program.empty() || is_browser(program)) return nullptr;
  for (const std::string& a : entity.apps) {
    if (!a.empty() && !is_browser(a) && program_matches(a, program)) return &a;
  }
  return nullptr;
}

// Every task of a project carries the project's declarations, so the first
// task of a project decides for all of them.
void add_declared_claims(const CalibrationState& state, std::string_view host,
                         std::string_view program, Claims& claims, DecisionEvidence& evidence) {
  for (const Entity& entity : state.entities) {
    if (contains(claims.projects, entity.project_id)) continue;
    const std::string* domain = first_declared_domain(entity, host);
    const std::string* app = first_declared_app(entity, program);
    if (!domain && !app) continue;
    claims.projects.push_back(entity.project_id);
    if (claims.first_value) continue;
    claims.first_value = domain ? *domain : *app;
    evidence.anchor_place_kind = domain ? "domain" : "app";
  }
}

void add_claimant_tasks(const CalibrationState& state, std::string_view project_id,
                        std::span<const std::string> page_tokens, CalendarDate today,
                        std::vector<std::string>& candidates) {
  std::vector<const Entity*> tasks;
  for (const Entity& e : state.entities) {
    if (e.project_id == project_id && !contains(candidates, e.id)) tasks.push_back(&e);
  }
  candidate_task_order(tasks, page_tokens, today);
  for (const Entity* task : tasks) {
    if (candidates.size() >= MAX_CANDIDATES) break;
    candidates.push_back(task->id);
  }
}

}  // namespace

std::optional<Suggestion> find_claimants(const CalibrationState& state, std::string_view raw_host,
                                         std::string_view raw_program,
                                         std::span<const AttributionSignal> signals,
                                         std::span<const std::string> page_tokens,
                                         CalendarDate today, AnchorSite site,
                                         DecisionEvidence& evidence) {
  evidence.anchor_site = std::string(anchor_site_code(site));
  const std::string host = text::to_lower(text::trim(raw_host));
  const std::string program = text::to_lower(text::trim(raw_program));
  // A development server or an intranet address names no project, whatever
  // a declaration says.
  if (!host.empty() && is_local_host(host)) return std::nullopt;
  if (host.empty() && program.empty()) return std::nullopt;

  Claims claims;
  add_learned_claims(state, signals, host, program, claims);
  add_declared_claims(state, host, program, claims, evidence);

  if (claims.projects.empty()) {
    evidence.anchor_decline = "no claimant: nothing declared or learned matches this place";
    return std::nullopt;
  }
  if (claims.projects.size() > 1) {
    evidence.anchor_decline =
        "ambiguous: " + std::to_string(claims.projects.size()) + " projects claim this place";
    return std::nullopt;
  }
  const std::string& project_id = claims.projects.front();
  add_claimant_tasks(state, project_id, page_tokens, today, claims.candidates);
  // Learned claims alone may name more tasks than a proposal offers.
  if (claims.candidates.size() > MAX_CANDIDATES) claims.candidates.resize(MAX_CANDIDATES);
  if (claims.candidates.empty()) {
    evidence.anchor_decline = "the claiming project has no tasks to offer";
    return std::nullopt;
  }

  Suggestion s;
  s.project_id = project_id;
  s.candidate_ids = std::move(claims.candidates);
  s.reason = "no confident title match; " + claims.first_value.value_or("") +
             " is associated with this project (declared or confirmed by you)";
  if (const auto name = project_name_for(state, project_id)) s.project_label = std::string(*name);
  s.confidence = PROPOSAL_CONFIDENCE;
  return s;
}

}  // namespace corvane
