// One entry of the seen-places tally as the `recent_places` reply and the
// declaration check see it: a program's executable name or a web host, and
// the whole minutes the tally holds for it. A plain value.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct SeenPlace {
  std::string value;
  uint64_t minutes = 0;  // the tally's seconds divided by 60, rounded down

  bool operator==(const SeenPlace&) const = default;
};

}  // namespace corvane
