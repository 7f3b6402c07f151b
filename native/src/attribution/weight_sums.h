// Totals of weights kept in hash maps, added one at a time in single
// precision in ascending key order, starting from -0.0, so a total never
// depends on the order a map holds its entries in. Pure; safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace corvane {

// Ascending token id (unsigned 64-bit comparison). An empty map totals -0.0.
float sum_weights_by_id(const std::unordered_map<uint64_t, float>& weights);

// Ascending key text, byte by byte, a proper prefix first.
float sum_weights_by_text(const std::unordered_map<std::string, float>& weights);

}  // namespace corvane
