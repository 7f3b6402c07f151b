#include "attribution/seen_places.h"

namespace corvane {

// The tally keeps nothing yet: `recent_places` and the declaration check
// are the ones that read it, and they come with it.
void note_seen_place(std::string_view, std::string_view, uint64_t) {}

void clear_seen_places() {}

}  // namespace corvane
