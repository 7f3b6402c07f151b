// What calibration keeps of one task or subtask for matching: an `Entity`
// with its weighted `Term`s (its own words, and those it inherits from its
// milestone and project), its dates and its project's declared places. These
// are the task profiles and task terms the rest of the engine speaks of
// (a term's kind is its source). Built by the vocabulary, read-only after.
// Plain values; no thread rules of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "attribution/calendar_date.h"

namespace corvane {

// Codes 0 to 5, in this order.
enum class TermKind : uint32_t {
  title = 0,        // the task's own title words
  description = 1,  // the task's own description words
  milestone = 2,    // words of the task's milestone name
  project_name = 3, // words of its project's name
  task_keyword = 4, // words of the task's own attribution keywords
  project_keyword = 5,  // words of its project's declared keywords
};

// Title, description and task-keyword terms are the task's own words.
inline bool is_own_word(TermKind kind) {
  return kind == TermKind::title || kind == TermKind::description || kind == TermKind::task_keyword;
}

struct Term {
  std::string text;
  float weight = 0.0f;
  uint32_t task_count = 0;  // tasks carrying the word, from the kind's frequency table
  float specificity = 1.0f;
  TermKind kind = TermKind::title;
  // Index of `text` in the calibration's word table; lets matching look a
  // term's hit up instead of rescanning the page for every task.
  uint32_t word = 0;

  bool operator==(const Term&) const = default;
};

struct Entity {
  std::string id;
  std::string title;
  std::string project_id;
  std::string kind = "task";  // "subtask" only for an exact "subtask"
  std::vector<std::string> domains;  // the project's, lower-cased, not trimmed
  std::vector<std::string> apps;
  std::vector<Term> terms;  // title terms, then description terms, then extra terms
  std::optional<std::string> milestone;
  std::optional<CalendarDate> start_date;
  std::optional<CalendarDate> due_date;
  float total_weight = 0.0f;  // sum of the title terms' weights
  bool in_progress = false;
  bool project_runs_today = false;

  bool operator==(const Entity&) const = default;
};

}  // namespace corvane
