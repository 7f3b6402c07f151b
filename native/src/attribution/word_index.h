// The calibration's table of distinct words (every term text and every
// common word of the workspace), each with a dense id, the entities whose
// terms carry it and the largest hit weight among those terms. Matching looks
// up the page's tokens and their prefixes here once per place, so only the
// entities that carry a found word are visited, and each of their terms finds
// its hit by id instead of scanning the page again. Built once per
// calibration, read-only afterwards; concurrent readers are safe.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class WordIndex {
 public:
  // The word's id, adding it when new.
  uint32_t intern(std::string_view word);
  std::optional<uint32_t> find(std::string_view word) const;

  size_t size() const { return words_.size(); }
  const std::string& word(uint32_t id) const { return words_[id]; }

  void mark_common(uint32_t id);
  bool is_common(uint32_t id) const { return common_[id]; }

  // Notes a term of entity `entity` (its position; entities are added in
  // ascending order) with the word and its hit weight (weight x specificity).
  void add_term(uint32_t id, uint32_t entity, float hit_weight);
  // Ascending, without repeats; empty for a word no term carries.
  const std::vector<uint32_t>& entities_with(uint32_t id) const { return entities_[id]; }
  float max_hit_weight(uint32_t id) const { return max_hit_weight_[id]; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids_;
  std::vector<std::string> words_;
  std::vector<bool> common_;
  std::vector<std::vector<uint32_t>> entities_;
  std::vector<float> max_hit_weight_;
};

}  // namespace corvane
