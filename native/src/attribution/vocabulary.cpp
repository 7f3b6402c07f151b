#include "attribution/vocabulary.h"

#include <algorithm>
#include <cmath>

#include "attribution/place_tokenizer.h"
#include "text/lower.h"
#include "text/utf8.h"

namespace corvane {
namespace {

using Counts = std::unordered_map<std::string, uint32_t>;

struct TaskWords {
  std::vector<std::string> title;        // A
  std::vector<std::string> description;  // B
  std::vector<CollectedToken> extra;     // tag: the TermKind code
};

float multiplier(TermKind kind) {
  switch (kind) {
    case TermKind::title:
    case TermKind::task_keyword:
    case TermKind::project_keyword:
      return 1.0f;
    case TermKind::description:
    case TermKind::milestone:
    case TermKind::project_name:
      return 0.4f;
  }
  return 1.0f;
}

bool uses_task_frequency(TermKind kind) {
  return kind == TermKind::title || kind == TermKind::description;
}

uint32_t count_of(const Counts& counts, const std::string& word) {
  const auto it = counts.find(word);
  return it == counts.end() ? 0 : it->second;
}

TaskWords own_words(const TaskCtx& task) {
  TaskWords words;
  words.title = dedupe_tokens(tokenize_place(task.title));
  if (!task.description) return words;
  for (std::string& word : dedupe_tokens(tokenize_place(*task.description))) {
    if (words.description.size() == MAX_DESCRIPTION_WORDS) break;
    if (text::scalar_count(word) <= 3) continue;
    if (std::find(words.title.begin(), words.title.end(), word) != words.title.end()) continue;
    words.description.push_back(std::move(word));
  }
  return words;
}

// The effective project of each id: a later entry with the same id replaces
// an earlier one.
std::unordered_map<std::string, const ProjectCtx*> index_projects(std::span<const ProjectCtx> projects) {
  std::unordered_map<std::string, const ProjectCtx*> by_id;
  for (const ProjectCtx& p : projects) by_id[p.id] = &p;
  return by_id;
}

const ProjectCtx* project_of(const std::unordered_map<std::string, const ProjectCtx*>& by_id,
                             const std::string& id) {
  const auto it = by_id.find(id);
  return it == by_id.end() ? nullptr : it->second;
}

std::vector<std::string> lower_all(const std::vector<std::string>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (const std::string& v : values) out.push_back(text::to_lower(v));
  return out;
}

Term make_term(const std::string& word, TermKind kind, const Counts& frequency,
               const std::unordered_map<std::string, float>& specificity) {
  Term term;
  term.text = word;
  term.kind = kind;
  term.task_count = count_of(frequency, word);
  term.weight = multiplier(kind) * (1.0f / (std::log(static_cast<float>(term.task_count) + 1.0f) + 1.0f));
  if (text::scalar_count(word) >= 6) term.weight *= 1.1f;
  const auto it = specificity.find(word);
  term.specificity = it == specificity.end() ? 1.0f : it->second;
  return term;
}

bool runs_today(const ProjectCtx* project, CalendarDate today) {
  if (!project) return false;
  const auto start = read_work_date(project->start_date);
  const auto end = read_work_date(project->end_date);
  if (!start && !end) return false;
  return (!start || today >= *start) && (!end || today <= *end);
}

std::vector<semantic::SemanticEntry> semantic_groups(const std::vector<Entity>& entities) {
  std::vector<semantic::SemanticEntry> groups;
  std::unordered_map<std::string, size_t> position;
  for (const Entity& e : entities) {
    if (e.project_id.empty()) continue;
    const auto [it, added] = position.try_emplace(e.project_id, groups.size());
    if (added) groups.push_back({e.project_id, {}});
    groups[it->second].texts.push_back(e.title);
  }
  return groups;
}

}  // namespace

std::optional<semantic::SemanticIndex> build_index_from_loaded_embeddings(
    std::span<const semantic::SemanticEntry> groups) {
  return semantic::build_semantic_index(groups);
}

float word_specificity(std::span<const uint32_t> counts, float baseline) {
  uint32_t max = 0;
  uint64_t sum = 0;
  for (uint32_t c : counts) {
    max = std::max(max, c);
    sum += c;
  }
  const float e = static_cast<float>(max) + 0.5f;
  const float f = static_cast<float>(sum) + 0.5f * static_cast<float>(counts.size());
  const float share = f > 0.0f ? e / f : 1.0f;
  if (baseline >= 1.0f) return 1.0f;
  return 0.15f + 0.85f * f / (f + 1.0f) * std::max(0.0f, (share - baseline) / (1.0f - baseline));
}

Vocabulary build_vocabulary(std::span<const TaskCtx> tasks, std::span<const ProjectCtx> projects,
                            CalendarDate today, bool ai_layer, const SemanticIndexBuilder& build_index) {
  const auto projects_by_id = index_projects(projects);

  std::vector<TaskWords> words;
  words.reserve(tasks.size());
  for (const TaskCtx& task : tasks) words.push_back(own_words(task));

  Counts task_frequency;
  for (const TaskWords& w : words) {
    for (const std::string& word : w.title) ++task_frequency[word];
    for (const std::string& word : w.description) ++task_frequency[word];
  }

  // word -> project id -> count
  std::unordered_map<std::string, std::unordered_map<std::string, uint32_t>> project_tasks_by_word;
  std::unordered_map<std::string, std::vector<size_t>> tasks_of_project;
  std::unordered_set<std::string> task_projects;
  for (size_t i = 0; i < tasks.size(); ++i) {
    const std::string& pid = tasks[i].project_id;
    if (pid.empty()) continue;
    task_projects.insert(pid);
    tasks_of_project[pid].push_back(i);
    for (const std::string& word : words[i].title) ++project_tasks_by_word[word][pid];
    for (const std::string& word : words[i].description) ++project_tasks_by_word[word][pid];
  }
  for (const ProjectCtx& project : projects) {
    // An entry replaced by a later one with the same id names nothing.
    if (project_of(projects_by_id, project.id) != &project) continue;
    std::vector<std::string> p = tokenize_place(project.name);
    if (const auto it = tasks_of_project.find(project.id); it != tasks_of_project.end()) {
      for (size_t i : it->second) {
        if (!tasks[i].milestone_name) continue;
        std::vector<std::string> m = tokenize_place(*tasks[i].milestone_name);
        p.insert(p.end(), std::make_move_iterator(m.begin()), std::make_move_iterator(m.end()));
      }
    }
    for (const std::string& word : dedupe_tokens(std::move(p))) {
      if (!task_frequency.contains(word)) ++project_tasks_by_word[word][project.id];
    }
  }

  const float baseline = 1.0f / static_cast<float>(std::max<size_t>(1, task_projects.size()));
  std::unordered_map<std::string, float> specificity;
  std::vector<uint32_t> counts;
  for (const auto& [word, by_project] : project_tasks_by_word) {
    counts.clear();
    for (const auto& [pid, c] : by_project) counts.push_back(c);
    specificity[word] = word_specificity(counts, baseline);
  }

  std::unordered_map<std::string, std::unordered_set<std::string>> keyword_words;
  for (const TaskCtx& task : tasks) {
    auto& known = keyword_words[task.project_id];
    if (!task.attribution_keywords) continue;
    for (const std::string& keyword : *task.attribution_keywords) {
      for (std::string& token : tokenize_place(keyword)) known.insert(std::move(token));
    }
  }

  for (size_t i = 0; i < tasks.size(); ++i) {
    const TaskCtx& task = tasks[i];
    TaskWords& w = words[i];
    const auto tag = [](TermKind k) { return static_cast<uint32_t>(k); };
    if (task.attribution_keywords) {
      for (const std::string& keyword : *task.attribution_keywords) {
        collect_new_tokens(w.title, w.description, keyword, tag(TermKind::task_keyword), w.extra);
      }
    }
    if (task.milestone_name) {
      collect_new_tokens(w.title, w.description, *task.milestone_name, tag(TermKind::milestone), w.extra);
    }
    if (const ProjectCtx* project = project_of(projects_by_id, task.project_id)) {
      collect_new_tokens(w.title, w.description, project->name, tag(TermKind::project_name), w.extra);
      if (project->attribution) {
        const auto& known = keyword_words[task.project_id];
        for (const std::string& keyword : project->attribution->keywords) {
          for (const std::string& word : dedupe_tokens(tokenize_place(keyword))) {
            if (known.contains(word)) continue;
            collect_new_token(w.title, w.description, word, tag(TermKind::project_keyword), w.extra);
          }
        }
      }
    }
    if (w.extra.size() > MAX_EXTRA_WORDS) w.extra.resize(MAX_EXTRA_WORDS);
  }

  Counts extended_task_frequency = task_frequency;
  for (const TaskWords& w : words) {
    for (const CollectedToken& extra : w.extra) ++extended_task_frequency[extra.text];
  }

  Vocabulary vocabulary;
  vocabulary.entities.reserve(tasks.size());
  for (size_t i = 0; i < tasks.size(); ++i) {
    const TaskCtx& task = tasks[i];
    const TaskWords& w = words[i];
    const ProjectCtx* project = project_of(projects_by_id, task.project_id);
    Entity e;
    e.id = task.id;
    e.title = task.title;
    e.project_id = task.project_id;
    e.kind = task.kind == "subtask" ? "subtask" : "task";
    if (project && project->attribution) {
      e.domains = lower_all(project->attribution->domains);
      e.apps = lower_all(project->attribution->apps);
    }
    e.terms.reserve(w.title.size() + w.description.size() + w.extra.size());
    for (const std::string& word : w.title) {
      e.terms.push_back(make_term(word, TermKind::title, task_frequency, specificity));
    }
    for (const std::string& word : w.description) {
      e.terms.push_back(make_term(word, TermKind::description, task_frequency, specificity));
    }
    for (const CollectedToken& extra : w.extra) {
      const auto kind = static_cast<TermKind>(extra.tag);
      const Counts& table = uses_task_frequency(kind) ? task_frequency : extended_task_frequency;
      e.terms.push_back(make_term(extra.text, kind, table, specificity));
    }
    for (const Term& t : e.terms) {
      if (t.kind == TermKind::title) e.total_weight += t.weight;
    }
    e.milestone = task.milestone_name;
    e.start_date = read_work_date(task.start_date);
    e.due_date = read_work_date(task.due_date);
    e.in_progress = task.in_progress;
    e.project_runs_today = runs_today(project, today);
    vocabulary.entities.push_back(std::move(e));
  }

  for (const auto& [word, s] : specificity) {
    if (s <= COMMON_WORD_SPECIFICITY) vocabulary.common_words.insert(word);
  }
  for (const ProjectCtx& project : projects) vocabulary.project_names[project.id] = project.name;

  for (size_t i = 0; i < vocabulary.entities.size(); ++i) {
    for (Term& t : vocabulary.entities[i].terms) {
      t.word = vocabulary.words.intern(t.text);
      vocabulary.words.add_term(t.word, static_cast<uint32_t>(i), t.weight * t.specificity);
    }
  }
  std::vector<std::string> common(vocabulary.common_words.begin(), vocabulary.common_words.end());
  std::sort(common.begin(), common.end());
  for (const std::string& word : common) vocabulary.words.mark_common(vocabulary.words.intern(word));

  if (ai_layer && build_index) vocabulary.semantic_index = build_index(semantic_groups(vocabulary.entities));
  return vocabulary;
}

}  // namespace corvane
