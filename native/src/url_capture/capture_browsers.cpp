#include "url_capture/capture_browsers.h"

#include <algorithm>

namespace corvane {

bool is_capture_browser(std::string_view lower_stem) {
  return std::find(CAPTURE_BROWSERS.begin(), CAPTURE_BROWSERS.end(), lower_stem) !=
         CAPTURE_BROWSERS.end();
}

}  // namespace corvane
