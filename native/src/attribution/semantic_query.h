// The text that stands for a place when it is compared with a project's
// semantic vector: the cleaned title, then the telling words of the host and
// section (no "www", "com", "html" and the like). Pure; safe from any thread.
#pragma once

#include <string>

#include "attribution/place.h"

namespace corvane {

std::string semantic_query_text(const Place& place);

}  // namespace corvane
