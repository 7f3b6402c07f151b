#include "attribution/word_index.h"

namespace corvane {

uint32_t WordIndex::intern(std::string_view word) {
  if (auto it = ids_.find(word); it != ids_.end()) return it->second;
  const auto id = static_cast<uint32_t>(words_.size());
  words_.emplace_back(word);
  common_.push_back(false);
  ids_.emplace(std::string(word), id);
  return id;
}

std::optional<uint32_t> WordIndex::find(std::string_view word) const {
  if (auto it = ids_.find(word); it != ids_.end()) return it->second;
  return std::nullopt;
}

void WordIndex::mark_common(uint32_t id) { common_[id] = true; }

}  // namespace corvane
