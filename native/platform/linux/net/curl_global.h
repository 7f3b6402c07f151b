// libcurl's process-wide set-up, done once by whichever user of libcurl
// comes first. Safe from any thread.
#pragma once

#include "common/result.h"

namespace corvane {

Status ensure_curl_global();

}  // namespace corvane
