#include "classifier/rules_classifier.h"

#include <algorithm>
#include <array>
#include <optional>

#include "classifier/catalog_tables.h"
#include "text/lower.h"
#include "text/trim.h"
#include "text/words.h"

namespace corvane {
namespace {

// Words of a job title that say nothing about the kind of work.
constexpr std::array<std::string_view, 16> ROLE_STOP_WORDS = {
    "lead",      "head",      "team",      "staff",      "chief",    "senior",
    "junior",    "intern",    "manager",   "officer",    "director", "principal",
    "associate", "assistant", "executive", "specialist",
};

// Shorter words ("qa", "ui", "web") occur inside too many unrelated titles.
constexpr size_t kMinContextWordBytes = 4;

bool contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

bool is_browser(std::string_view app) {
  return std::find(BROWSERS.begin(), BROWSERS.end(), app) != BROWSERS.end();
}

bool is_role_stop_word(std::string_view word) {
  return std::find(ROLE_STOP_WORDS.begin(), ROLE_STOP_WORDS.end(), word) != ROLE_STOP_WORDS.end();
}

bool domain_matches(std::string_view host, std::string_view domain) {
  if (host.empty()) return false;
  if (host == domain) return true;
  return host.size() > domain.size() && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

bool tenant_rule_matches(const TenantRule& rule, std::string_view pattern, std::string_view app,
                         std::string_view title, std::string_view host) {
  if (rule.match_type == "app") return app == pattern;
  if (rule.match_type == "title") return contains(title, pattern);
  if (rule.match_type == "domain") return domain_matches(host, pattern);
  return false;
}

// Whether a long-enough word of the lower-cased `name` occurs in the title.
bool name_word_in_title(std::string_view name, std::string_view title, std::string& scratch) {
  scratch.clear();
  text::append_lower(name, scratch);
  return !text::find_alphanumeric_run(scratch, [&](std::string_view word) {
            return word.size() >= kMinContextWordBytes && contains(title, word);
          }).empty();
}

std::optional<std::string> role_word_in_title(std::string_view role, std::string_view title) {
  const std::string lower_role = text::to_lower(role);
  const std::string_view word = text::find_alphanumeric_run(lower_role, [&](std::string_view w) {
    return w.size() >= kMinContextWordBytes && !is_role_stop_word(w) && contains(title, w);
  });
  if (word.empty()) return std::nullopt;
  return std::string(word);
}

}  // namespace

void append_reason(std::string& reason, std::string_view part) {
  if (!reason.empty()) reason += " + ";
  reason += part;
}

ClassificationResult classify_rules(const BuiltinRuleSets& sets, const ClassificationInput& input) {
  const std::string app = text::to_lower(input.app);
  const std::string title = text::to_lower(input.title);
  const std::string host = text::to_lower(text::trim(input.host));
  const bool browser = is_browser(app);

  std::string scratch;
  for (const TenantRule& rule : input.tenant_rules) {
    scratch.clear();
    text::append_lower(text::trim(rule.pattern), scratch);
    if (scratch.empty()) continue;
    if (!tenant_rule_matches(rule, scratch, app, title, host)) continue;
    std::string reason = "employer rule (" + rule.match_type + " " + rule.pattern + ")";
    if (rule.label == "idle") {
      return make_idle_result(kTenantRuleConfidence, "rules:tenant", std::move(reason));
    }
    return make_productive_result(kTenantRuleConfidence, "rules:tenant", std::move(reason));
  }

  float productive = 0.0f;
  float idle = 0.0f;
  std::string source = "rules:none";
  std::string reason;

  // A browser's name says nothing; its title and host decide.
  if (!browser) {
    const bool is_productive = sets.productive_set.count(app) > 0;
    const bool is_idle = !is_productive && sets.idle_set.count(app) > 0;
    if (is_productive) productive = kAppScore;
    if (is_idle) idle = kAppScore;
    if (is_productive || is_idle) {
      reason = "app: " + app;
      source = "rules:app";
    }
  }

  auto title_rule = [&](auto& table, float& score) {
    for (std::string_view fragment : table) {
      if (!contains(title, fragment)) continue;
      score += kTitleFragmentScore;
      if (reason.empty()) {
        reason = "title: " + std::string(fragment);
        source = "rules:title";
      }
      return;
    }
  };
  title_rule(PRODUCTIVE_TITLE_WORDS, productive);
  title_rule(IDLE_TITLE_WORDS, idle);

  const std::string* work_item = nullptr;
  for (const ProjectCtx& project : input.projects) {
    if (name_word_in_title(project.name, title, scratch)) {
      work_item = &project.name;
      break;
    }
  }
  if (work_item == nullptr) {
    for (const TaskCtx& task : input.tasks) {
      if (name_word_in_title(task.title, title, scratch)) {
        work_item = &task.title;
        break;
      }
    }
  }
  if (work_item != nullptr) {
    if (source == "rules:none") source = "rules:context";
    append_reason(reason, "project: " + *work_item);
    productive += kWorkItemScore;
  }

  if (!input.employee_role.empty()) {
    if (auto word = role_word_in_title(input.employee_role, title)) {
      if (source == "rules:none") source = "rules:context";
      append_reason(reason, "role: " + *word);
      productive += kRoleScore;
    }
  }

  const float best = std::max(productive, idle);
  if (!(best > 0.0f)) return make_default_result();
  const float confidence = std::min(best, kRulesConfidenceCap);
  if (idle > productive) return make_idle_result(confidence, std::move(source), std::move(reason));
  return make_productive_result(confidence, std::move(source), std::move(reason));
}

}  // namespace corvane
