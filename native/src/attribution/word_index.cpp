#include "attribution/word_index.h"

namespace corvane {

uint32_t WordIndex::intern(std::string_view word) {
  if (auto it = ids_.find(word); it != ids_.end()) return it->second;
  const auto id = static_cast<uint32_t>(words_.size());
  words_.emplace_back(word);
  common_.push_back(false);
  entities_.emplace_back();
  max_hit_weight_.push_back(0.0f);
  ids_.emplace(std::string(word), id);
  return id;
}

std::optional<uint32_t> WordIndex::find(std::string_view word) const {
  if (auto it = ids_.find(word); it != ids_.end()) return it->second;
  return std::nullopt;
}

void WordIndex::mark_common(uint32_t id) { common_[id] = true; }

void WordIndex::add_term(uint32_t id, uint32_t entity, float hit_weight) {
  std::vector<uint32_t>& list = entities_[id];
  if (list.empty() || hit_weight > max_hit_weight_[id]) max_hit_weight_[id] = hit_weight;
  if (list.empty() || list.back() != entity) list.push_back(entity);
}

}  // namespace corvane
