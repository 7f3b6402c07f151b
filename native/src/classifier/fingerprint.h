// The key of the classification cache: SipHash-1-3 over everything the rule
// cascade and the model read of an input, case-folded where the cascade folds
// case, each piece closed by a 0xFF byte (a byte UTF-8 never contains) so that
// moving text from one piece to the next changes the key. The learned model's
// state is not part of it, which is why a retrain empties the cache.
// Pure; safe from any thread.
#pragma once

#include <cstdint>

#include "classifier/classification.h"

namespace corvane {

uint64_t classification_fingerprint(const ClassificationInput& input);

}  // namespace corvane
