// Answers the web views' requests for corvane://app/... from the embedded
// assets: the right MIME type, 404 for a missing file, the query string
// ignored. Pure over the asset table; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/linux/embedded_assets.h"

namespace corvane {

struct AppResponse {
  int status = 200;
  std::string_view reason;  // "OK", "Not Found", ...
  std::string_view mime;
  std::string body;
};

AppResponse serve_app_request(const AssetTable& assets, std::string_view uri);

}  // namespace corvane
