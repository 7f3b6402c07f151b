// Hashed word features of a window for the learned model: the program name
// whole and word by word, and the title's words, each folded into one of
// FEATURE_DIM slots by SipHash-1-3. The slot numbers are stored in model.json,
// so the tokens, the hash and the modulus must never change.
// Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr uint32_t FEATURE_DIM = 16384;

// Slot of one token ("app=code", "a=code", "t=report").
uint32_t feature_slot(std::string_view token);

// Sorted, distinct slots of a program name and a window title.
std::vector<uint32_t> extract_features(std::string_view app, std::string_view title);

}  // namespace corvane
