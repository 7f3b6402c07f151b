#include "attribution/place_match.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "attribution/calibration_state.h"
#include "attribution/domain_match.h"
#include "attribution/place_checks.h"
#include "attribution/place_tokenizer.h"
#include "attribution/word_match.h"
#include "text/lower.h"

namespace corvane {
namespace {

constexpr uint64_t kNoHit = std::numeric_limits<uint64_t>::max();
constexpr float kSideFactor = 0.6f;
constexpr float kRatioFloor = 0.35f;
constexpr float kRatioFactor = 0.85f;
constexpr float kInProgressFactor = 1.25f;
constexpr float kDeclaredFactor = 1.5f;
constexpr float kConfirmedFactor = 1.25f;
constexpr float kCurrentFactor = 1.15f;
constexpr float kFarFactor = 0.6f;
constexpr uint32_t kMinConfirmations = 2;
// A term shorter than this many bytes matches a token only when equal to it
// (an inflection or prefix match needs a term of 4 characters).
constexpr size_t kMinPrefixBytes = 4;

// Calls fn(word id) for every word of the index that could match `token`:
// the token itself and its prefixes long enough to be an inflected or
// long-prefix term.
template <typename Fn>
void for_each_candidate_word(const WordIndex& words, std::string_view token, Fn&& fn) {
  for (size_t len = kMinPrefixBytes; len < token.size(); ++len) {
    if (const auto id = words.find(token.substr(0, len))) fn(*id);
  }
  if (const auto id = words.find(token)) fn(*id);
}

// The term search of every entity at once: for each word id, the term id of
// the first page token it matches, title tokens first and side tokens only
// for words without a title hit; and the words so found that some term
// carries, in the order found.
struct PageHits {
  std::vector<uint64_t> term_id_of;  // by word id; kNoHit when none
  std::vector<uint32_t> words;
};

PageHits find_page_hits(const WordIndex& words, const Place& place) {
  PageHits hits;
  hits.term_id_of.assign(words.size(), kNoHit);
  const auto scan = [&](const std::vector<std::string>& tokens, uint64_t base) {
    for (size_t pos = 0; pos < tokens.size(); ++pos) {
      const std::string& token = tokens[pos];
      for_each_candidate_word(words, token, [&](uint32_t id) {
        if (hits.term_id_of[id] != kNoHit || !word_matches(words.word(id), token)) return;
        hits.term_id_of[id] = base + pos;
        if (!words.entities_with(id).empty()) hits.words.push_back(id);
      });
    }
  };
  scan(place.title_tokens, 0);
  scan(place.side_tokens, place.title_tokens.size());
  return hits;
}

bool matched_by_common_word(const WordIndex& words, std::string_view token) {
  bool matched = false;
  for_each_candidate_word(words, token, [&](uint32_t id) {
    if (!matched && words.is_common(id) && word_matches(words.word(id), token)) matched = true;
  });
  return matched;
}

bool is_site_name_separator_at(std::string_view s, size_t pos, size_t& len) {
  for (std::string_view sep : {std::string_view("|"), std::string_view("\u00b7"),
                               std::string_view("\u2013"), std::string_view("\u2014")}) {
    if (s.substr(pos).starts_with(sep)) {
      len = sep.size();
      return true;
    }
  }
  return false;
}

// The trailing site name of a title such as "invoice template | tracker":
// the last piece's 1 to 3 tokens, when the other pieces hold 2 or more.
std::vector<std::string> site_name_tokens(std::string_view title_core) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t pos = 0; pos < title_core.size();) {
    size_t len = 0;
    if (is_site_name_separator_at(title_core, pos, len)) {
      pieces.push_back(title_core.substr(start, pos - start));
      pos += len;
      start = pos;
    } else {
      ++pos;
    }
  }
  pieces.push_back(title_core.substr(start));
  if (pieces.size() < 2) return {};
  std::vector<std::string> last = tokenize_place(pieces.back());
  if (last.empty() || last.size() > 3) return {};
  size_t others = 0;
  for (size_t i = 0; i + 1 < pieces.size() && others < 2; ++i) others += tokenize_place(pieces[i]).size();
  if (others < 2) return {};
  return last;
}

template <typename T, typename V>
bool contains(const std::vector<T>& list, const V& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The confirmed signals (2 or more confirmations) whose place is this place;
// which entity they name is checked per entity.
std::vector<const AttributionSignal*> confirmed_places(std::span<const AttributionSignal> signals,
                                                       const Place& place) {
  std::vector<const AttributionSignal*> out;
  for (const AttributionSignal& s : signals) {
    if (s.confirmations < kMinConfirmations) continue;
    const std::string v = text::to_lower(s.signal_value);
    bool qualifies = false;
    if (!v.empty() && s.signal_type == "app") {
      qualifies = !is_browser(v) && !place.exe.empty() && place.exe.find(v) != std::string::npos;
    } else if (!v.empty() && s.signal_type == "domain") {
      qualifies = !is_local_host(v) && !place.host.empty() && host_matches_domain(place.host, v, false);
    }
    if (qualifies) out.push_back(&s);
  }
  return out;
}

bool is_declared_place(const Entity& e, const Place& place) {
  if (!place.host.empty()) {
    for (const std::string& d : e.domains) {
      if (host_matches_domain(place.host, d, false)) return true;
    }
  }
  if (!place.exe.empty()) {
    for (const std::string& app : e.apps) {
      if (!app.empty() && place.exe.find(app) != std::string::npos) return true;
    }
  }
  return false;
}

// At most one signal counts, so finding any is enough.
bool is_confirmed_for(const Entity& e, const std::vector<const AttributionSignal*>& confirmed) {
  for (const AttributionSignal* s_ptr : confirmed) {
    const AttributionSignal& s = *s_ptr;
    if (s.entity_id == e.id || (s.project_id && *s.project_id == e.project_id)) return true;
  }
  return false;
}

float capped(float v) { return std::min(v, 1.0f); }

}  // namespace

std::vector<PlaceMatch> match_place(const CalibrationState& state, const Place& place,
                                    CalendarDate today,
                                    std::span<const AttributionSignal> confirmed_signals) {
  std::vector<PlaceMatch> matches;
  const WordIndex& words = state.words;
  const size_t n_title = place.title_tokens.size();
  const size_t n_tokens = n_title + place.side_tokens.size();
  if (n_tokens == 0) return matches;

  const PageHits page = find_page_hits(words, place);
  const std::vector<uint64_t>& hit_of = page.term_id_of;

  // 1. Content tokens: distinct title tokens that no common word matches and
  // that do not name the site.
  const std::vector<std::string> site_names = site_name_tokens(place.title_core);
  std::vector<std::string_view> content;
  std::vector<bool> content_at(n_title, false);
  for (size_t pos = 0; pos < n_title; ++pos) {
    const std::string& token = place.title_tokens[pos];
    if (contains(content, std::string_view(token))) {
      content_at[pos] = true;
      continue;
    }
    if (matched_by_common_word(words, token) || contains(site_names, token)) continue;
    content.push_back(token);
    content_at[pos] = true;
  }
  const uint64_t title_token_count = content.size();

  // 2. Workspace-wide maxima over every entity's terms (skipped entities
  // included). A word has one hit, whichever entity carries it, and the
  // side factor keeps the order of weights, so each word's maximum is its
  // largest term weight x specificity, scaled off the title.
  std::vector<float> max_by_id(n_tokens, 0.0f);
  std::vector<bool> seen_id(n_tokens, false);
  struct TextMax {
    std::string_view text;
    float weight;
    bool on_title;
  };
  std::vector<TextMax> max_by_text;
  max_by_text.reserve(page.words.size());
  for (uint32_t word : page.words) {
    const uint64_t id = hit_of[word];
    float w = words.max_hit_weight(word);
    if (id >= n_title) w *= kSideFactor;
    if (!seen_id[id] || w > max_by_id[id]) max_by_id[id] = w;
    seen_id[id] = true;
    max_by_text.push_back({words.word(word), w, id < n_title});
  }
  // Sums in ascending key order (term id; word text by bytes), from -0.0.
  float place_weight = -0.0f;
  for (size_t id = 0; id < n_tokens; ++id) {
    if (seen_id[id]) place_weight += max_by_id[id];
  }
  std::sort(max_by_text.begin(), max_by_text.end(),
            [](const TextMax& a, const TextMax& b) { return a.text < b.text; });
  float matched_total = -0.0f;
  float title_total = -0.0f;
  for (const TextMax& m : max_by_text) {
    matched_total += m.weight;
    if (m.on_title) title_total += m.weight;
  }

  // Only entities that carry a found word can have hits.
  std::vector<bool> carries(state.entities.size(), false);
  for (uint32_t word : page.words) {
    for (uint32_t e : words.entities_with(word)) carries[e] = true;
  }

  const std::vector<const AttributionSignal*> confirmed = confirmed_places(confirmed_signals, place);

  // 3. Per entity.
  std::vector<TermHit> hits;
  std::vector<uint64_t> distinct_ids;
  std::vector<uint64_t> own_title_ids;
  std::vector<std::string_view> counted;
  bool any_current = false;
  for (size_t index = 0; index < state.entities.size(); ++index) {
    const Entity& e = state.entities[index];
    if (!carries[index] || !(e.total_weight > 0.0f)) continue;
    hits.clear();
    distinct_ids.clear();
    own_title_ids.clear();
    float matched_weight = 0.0f;
    float title_weight = 0.0f;
    float title_raw_weight = 0.0f;
    float anchor_strength = 0.0f;
    bool strong = false;
    for (const Term& t : e.terms) {
      const uint64_t id = hit_of[t.word];
      if (id == kNoHit) continue;
      const bool on_title = id < n_title;
      float w = t.weight * t.specificity;
      if (!on_title) w *= kSideFactor;
      hits.push_back({&t, id, w, on_title});
      matched_weight += w;
      if (!contains(distinct_ids, id)) distinct_ids.push_back(id);
      if (!on_title) continue;
      title_weight += w;
      title_raw_weight += t.weight;
      if (!is_own_word(t.kind)) continue;
      if (!contains(own_title_ids, id)) own_title_ids.push_back(id);
      anchor_strength += w;
      if (t.task_count == 1) strong = true;
    }

    // 4. Gate.
    if (!((hits.size() >= 2 && distinct_ids.size() >= 2) || strong)) continue;

    PlaceMatch m;
    m.entity = &e;
    m.title_token_count = title_token_count;
    m.matched_weight = matched_weight;
    m.place_weight = place_weight;
    m.anchor_strength = anchor_strength;
    m.bookable = own_title_ids.size() >= 2 || strong;

    // 5. Scores.
    float title_ratio = 0.0f;
    if (title_total > 0.0f && own_title_ids.size() >= 2 && title_weight >= kRatioFloor) {
      title_ratio = capped(title_weight / title_total) * kRatioFactor;
    }
    float both_ratio = 0.0f;
    if (matched_total > 0.0f && distinct_ids.size() >= 2 && matched_weight >= kRatioFloor) {
      both_ratio = capped(matched_weight / matched_total) * kRatioFactor;
    }
    m.score = std::max(capped(title_weight / e.total_weight), title_ratio);
    m.raw_score = std::max(capped(matched_weight / e.total_weight), both_ratio);
    if (e.in_progress) {
      m.score = capped(m.score * kInProgressFactor);
      m.raw_score = capped(m.raw_score * kInProgressFactor);
    }
    // 6, 7. Declared and confirmed places.
    if (is_declared_place(e, place)) m.raw_score = capped(m.raw_score * kDeclaredFactor);
    if (is_confirmed_for(e, confirmed)) m.raw_score = capped(m.raw_score * kConfirmedFactor);

    // 8. Explained shares.
    counted.clear();
    for (const TermHit& h : hits) {
      if (!h.on_title || h.term_id >= n_title || !content_at[h.term_id]) continue;
      const std::string_view token = place.title_tokens[h.term_id];
      if (contains(counted, token)) continue;
      counted.push_back(token);
      m.title_term_ids.push_back(h.term_id);
    }
    if (title_token_count > 0) {
      m.explained_w = static_cast<float>(counted.size()) / static_cast<float>(title_token_count);
    }
    m.explained_t = capped(title_raw_weight / e.total_weight);

    // 9.
    m.date_class = date_class(today, e.start_date, e.due_date);
    if (m.date_class == DateClass::current) any_current = true;
    m.hits = hits;
    matches.push_back(std::move(m));
  }

  // 10. Date adjustment, only once some current task matched.
  if (!any_current) return matches;
  for (PlaceMatch& m : matches) {
    float factor = 1.0f;
    if (m.date_class == DateClass::current) factor = kCurrentFactor;
    if (m.date_class == DateClass::far && !m.entity->project_runs_today) factor = kFarFactor;
    m.score = capped(m.score * factor);
    m.raw_score = capped(m.raw_score * factor);
  }
  return matches;
}

}  // namespace corvane
