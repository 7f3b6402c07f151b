#include "attribution/semantic_query.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/lower.h"
#include "text/words.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 7> kAddressNoise = {"html", "com", "org", "net",
                                                           "www",  "app", "php"};

}  // namespace

std::string semantic_query_text(const Place& place) {
  std::string out = place.title;
  const std::string address = place.host + " " + place.section;
  text::for_each_alphanumeric_run(address, [&](std::string_view word) {
    if (word.size() < 3) return;
    const std::string lower = text::to_lower(word);
    if (std::find(kAddressNoise.begin(), kAddressNoise.end(), lower) != kAddressNoise.end()) return;
    out += ' ';
    out += lower;
  });
  return out;
}

}  // namespace corvane
