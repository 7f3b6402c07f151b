#include "classifier/ml/features.h"

#include <algorithm>
#include <string>

#include "classifier/ml/siphash.h"
#include "text/lower.h"
#include "text/words.h"

namespace corvane {
namespace {

// Runs shorter than two bytes (single ASCII letters and digits) carry no
// meaning worth a weight.
constexpr size_t kMinWordBytes = 2;

void add_words(std::string_view text, std::string_view prefix, std::string& token,
               std::vector<uint32_t>& slots) {
  text::for_each_alphanumeric_run(text, [&](std::string_view word) {
    if (word.size() < kMinWordBytes) return;
    token.assign(prefix);
    text::append_lower(word, token);
    slots.push_back(feature_slot(token));
  });
}

}  // namespace

uint32_t feature_slot(std::string_view token) {
  // The 0xFF terminator keeps "ab"+"c" and "a"+"bc" apart, as in the
  // fingerprint of the classification cache.
  SipHasher13 hasher;
  hasher.write(token);
  hasher.write_byte(0xFF);
  return static_cast<uint32_t>(hasher.finish() % FEATURE_DIM);
}

std::vector<uint32_t> extract_features(std::string_view app, std::string_view title) {
  std::vector<uint32_t> slots;
  std::string token;
  token.reserve(64);
  token.assign("app=");
  text::append_lower(app, token);
  if (token.size() > 4) slots.push_back(feature_slot(token));
  add_words(app, "a=", token, slots);
  add_words(title, "t=", token, slots);
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

}  // namespace corvane
