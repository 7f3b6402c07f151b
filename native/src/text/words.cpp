#include "text/words.h"

namespace corvane::text {

std::vector<std::string_view> alphanumeric_runs(std::string_view text) {
  std::vector<std::string_view> runs;
  for_each_alphanumeric_run(text, [&](std::string_view run) { runs.push_back(run); });
  return runs;
}

}  // namespace corvane::text
