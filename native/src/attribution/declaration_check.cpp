#include "attribution/declaration_check.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "attribution/domain_match.h"
#include "attribution/place_checks.h"
#include "attribution/place_tokenizer.h"
#include "attribution/seen_places.h"
#include "attribution/word_match.h"
#include "common/json_write.h"
#include "text/char_class.h"
#include "text/lower.h"
#include "text/trim.h"
#include "text/utf8.h"

namespace corvane {
namespace {

constexpr size_t kMaxValueChars = 200;
constexpr size_t kShortAppChars = 5;
constexpr size_t kKeywordTokenChars = 4;

constexpr std::string_view kLoopbackDetail =
    "localhost and private addresses cannot say which project is open";
constexpr std::string_view kNotAHostDetail =
    "declare the website host alone, with no scheme, path or port";
constexpr std::string_view kBrowserDetail =
    "a browser never anchors \u2014 declare the website instead";
constexpr std::string_view kShortAppDetail =
    "under five letters it must equal a whole word of the program's file name";
constexpr std::string_view kKeywordShortDetail = "keywords need a word of at least 4 letters";
constexpr std::string_view kUnseenDetail = "not seen on this computer during this session";

enum class FieldKind { domains, apps, keywords };

std::string_view field_name(FieldKind kind) {
  switch (kind) {
    case FieldKind::domains:
      return "domains";
    case FieldKind::apps:
      return "apps";
    case FieldKind::keywords:
      return "keywords";
  }
  return "keywords";
}

// Trimmed, lower-cased, cut to its first 200 characters.
std::string normalise(std::string_view value) {
  std::string lower = text::to_lower(text::trim(value));
  size_t pos = 0;
  for (size_t chars = 0; chars < kMaxValueChars && pos < lower.size(); ++chars) {
    text::next_scalar(lower, pos);
  }
  lower.resize(pos);
  return lower;
}

bool has_white_space(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    if (text::is_white_space(text::next_scalar(s, pos))) return true;
  }
  return false;
}

uint64_t add_saturating(uint64_t a, uint64_t b) {
  return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

// One project's declarations, normalised once for the whole check.
struct NormalisedProject {
  const DeclaredInput* input;
  std::vector<std::string> domains, apps, keywords;

  const std::vector<std::string>& values(FieldKind kind) const {
    switch (kind) {
      case FieldKind::domains:
        return domains;
      case FieldKind::apps:
        return apps;
      case FieldKind::keywords:
        return keywords;
    }
    return keywords;
  }
};

std::vector<std::string> normalise_all(const std::vector<std::string>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (const std::string& v : values) out.push_back(normalise(v));
  return out;
}

// A seen place with its value lower-cased for comparison.
struct Seen {
  std::string value;
  uint64_t minutes;
};

std::vector<Seen> lowered(std::span<const SeenPlace> places) {
  std::vector<Seen> out;
  out.reserve(places.size());
  for (const SeenPlace& p : places) out.push_back(Seen{text::to_lower(p.value), p.minutes});
  return out;
}

// The projects that declare one value in one field, each once, in input
// order, and for each declaring project id the names of the others (built
// once, however many rows need it).
struct Declarers {
  std::vector<uint32_t> projects;
  std::unordered_map<std::string_view, std::optional<std::string>> others_by_id;
};

Error too_many(std::string_view what, size_t count, size_t bound) {
  return make_error("too many " + std::string(what) + " to check: " + std::to_string(count) +
                    " (at most " + std::to_string(bound) + " at a time)");
}

// Places declared by at most this many projects have their names joined for
// each row.
constexpr size_t kJoinedAfresh = 8;

class Checker {
 public:
  Checker(std::span<const DeclaredInput> projects, std::span<const SeenPlace> apps,
          std::span<const SeenPlace> hosts)
      : apps_(lowered(apps)), hosts_(lowered(hosts)) {
    projects_.reserve(projects.size());
    for (const DeclaredInput& p : projects) {
      projects_.push_back(NormalisedProject{&p, normalise_all(p.domains), normalise_all(p.apps),
                                            normalise_all(p.keywords)});
    }
    // Keywords are never compared with other projects'.
    for (uint32_t i = 0; i < projects_.size(); ++i) {
      for (FieldKind kind : {FieldKind::domains, FieldKind::apps}) {
        for (const std::string& value : projects_[i].values(kind)) {
          if (value.empty()) continue;
          std::vector<uint32_t>& declarers = index(kind)[value].projects;
          if (declarers.empty() || declarers.back() != i) declarers.push_back(i);
        }
      }
    }
  }

  Result<std::vector<DeclarationCheckRow>> run(size_t places) {
    std::vector<DeclarationCheckRow> rows;
    rows.reserve(places);
    for (const NormalisedProject& project : projects_) {
      for (FieldKind kind : {FieldKind::domains, FieldKind::apps, FieldKind::keywords}) {
        for (const std::string& value : project.values(kind)) {
          if (value.empty()) continue;
          DeclarationCheckRow row;
          row.project_id = project.input->project_id;
          row.field = field_name(kind);
          row.value = value;
          judge(project, kind, row);
          if (row.code == "ambiguous") {
            named_bytes_ += row.detail.size();
            if (named_bytes_ > kMaxNamedBytes) {
              return make_error("too many projects share declared places: the answer would name "
                                "other projects in more than " +
                                std::to_string(kMaxNamedBytes) + " bytes");
            }
          }
          rows.push_back(std::move(row));
        }
      }
    }
    return rows;
  }

 private:
  using Index = std::unordered_map<std::string_view, Declarers>;

  Index& index(FieldKind kind) { return kind == FieldKind::domains ? domains_ : apps_index_; }

  static void set(DeclarationCheckRow& row, std::string_view status, std::string_view code,
                  std::string_view detail, uint64_t minutes) {
    row.status = status;
    row.code = code;
    row.detail = detail;
    row.minutes_seen = minutes;
  }

  // The names of the other projects that declare `value` in the same field.
  // Joined afresh for the few projects that share a place, as most do; kept
  // per project id for a place that many share, whose rows all need them.
  const std::optional<std::string>& others_declaring(const NormalisedProject& self,
                                                     FieldKind kind, const std::string& value) {
    Declarers& declarers = index(kind).at(value);
    const std::string& self_id = self.input->project_id;
    if (declarers.projects.size() <= kJoinedAfresh) {
      join_others(declarers, self_id, scratch_);
      return scratch_;
    }
    auto [cached, added] = declarers.others_by_id.try_emplace(self_id);
    if (added) join_others(declarers, self_id, cached->second);
    return cached->second;
  }

  void join_others(const Declarers& declarers, std::string_view self_id,
                   std::optional<std::string>& names) const {
    names.reset();
    for (uint32_t j : declarers.projects) {
      const DeclaredInput& other = *projects_[j].input;
      if (other.project_id == self_id) continue;
      if (names) {
        names->append(", ");
      } else {
        names.emplace();
      }
      names->append(other.project_name);
    }
  }

  void judge(const NormalisedProject& project, FieldKind kind, DeclarationCheckRow& row) {
    switch (kind) {
      case FieldKind::domains:
        return judge_domain(project, row);
      case FieldKind::apps:
        return judge_app(project, row);
      case FieldKind::keywords:
        return judge_keyword(row);
    }
  }

  void judge_domain(const NormalisedProject& project, DeclarationCheckRow& row) {
    const std::string& v = row.value;
    uint64_t minutes = 0;
    bool seen = false;
    for (const Seen& host : hosts_) {
      if (!host_matches_domain(host.value, v, /*bare_is_exact=*/true)) continue;
      minutes = add_saturating(minutes, host.minutes);
      seen = true;
    }
    if (is_local_host(v)) return set(row, "inert", "loopback", kLoopbackDetail, minutes);
    if (v.find_first_of("/:") != std::string::npos || has_white_space(v)) {
      return set(row, "inert", "not_a_host", kNotAHostDetail, minutes);
    }
    if (const auto& others = others_declaring(project, FieldKind::domains, v)) {
      return set(row, "ambiguous", "ambiguous", *others, minutes);
    }
    if (seen) return set(row, "ok", "", "", minutes);
    if (!has_subdomain(v)) {
      const std::string suffix = "." + v;
      for (const Seen& host : hosts_) {
        if (host.value.ends_with(suffix)) {
          return set(row, "inert", "bare_domain", host.value, host.minutes);
        }
      }
    }
    if (hosts_.empty()) return set(row, "ok", "", "", 0);
    set(row, "unseen", "unseen", kUnseenDetail, 0);
  }

  void judge_app(const NormalisedProject& project, DeclarationCheckRow& row) {
    const std::string& v = row.value;
    uint64_t minutes = 0;
    bool seen = false;
    for (const Seen& app : apps_) {
      if (!program_matches(v, app.value)) continue;
      minutes = add_saturating(minutes, app.minutes);
      seen = true;
    }
    if (is_browser(v)) return set(row, "inert", "browser", kBrowserDetail, minutes);
    if (const auto& others = others_declaring(project, FieldKind::apps, v)) {
      return set(row, "ambiguous", "ambiguous", *others, minutes);
    }
    if (seen) return set(row, "ok", "", "", minutes);
    if (text::scalar_count(v) < kShortAppChars) {
      return set(row, "unseen", "short_app", kShortAppDetail, 0);
    }
    if (apps_.empty()) return set(row, "ok", "", "", 0);
    set(row, "unseen", "unseen", kUnseenDetail, 0);
  }

  static void judge_keyword(DeclarationCheckRow& row) {
    for (const std::string& token : tokenize_place(row.value)) {
      if (text::scalar_count(token) >= kKeywordTokenChars) return set(row, "ok", "", "", 0);
    }
    set(row, "inert", "keyword_short", kKeywordShortDetail, 0);
  }

  // Normalised once; the indexes below point into these values and ids.
  std::vector<NormalisedProject> projects_;
  std::vector<Seen> apps_;
  std::vector<Seen> hosts_;
  Index domains_;
  Index apps_index_;
  size_t named_bytes_ = 0;
  std::optional<std::string> scratch_;
};

}  // namespace

Result<std::vector<DeclarationCheckRow>> check_declarations(
    std::span<const DeclaredInput> projects, std::span<const SeenPlace> seen_apps,
    std::span<const SeenPlace> seen_hosts) {
  if (projects.size() > kMaxCheckedProjects) {
    return too_many("projects", projects.size(), kMaxCheckedProjects);
  }
  size_t places = 0;
  for (const DeclaredInput& p : projects) places += p.domains.size() + p.apps.size() + p.keywords.size();
  if (places > kMaxCheckedPlaces) return too_many("declared places", places, kMaxCheckedPlaces);
  return Checker(projects, seen_apps, seen_hosts).run(places);
}

Result<std::vector<DeclarationCheckRow>> check_declarations(
    std::span<const DeclaredInput> projects) {
  if (projects.empty()) return std::vector<DeclarationCheckRow>{};
  const RecentPlaces seen = recent_places();
  return check_declarations(projects, seen.apps, seen.hosts);
}

std::string declaration_rows_json(std::span<const DeclarationCheckRow> rows) {
  JsonWriter out;
  out.begin_array();
  for (const DeclarationCheckRow& row : rows) {
    out.begin_object();
    out.key("project_id").string(row.project_id);
    out.key("field").string(row.field);
    out.key("value").string(row.value);
    out.key("status").string(row.status);
    out.key("code").string(row.code);
    out.key("detail").string(row.detail);
    out.key("minutes_seen").u64(row.minutes_seen);
    out.end_object();
  }
  out.end_array();
  return out.take();
}

}  // namespace corvane
