#include "platform/linux/app_request.h"

#include "common/log.h"
#include "platform/linux/app_url.h"
#include "platform/linux/mime_types.h"

namespace corvane {
namespace {

AppResponse plain(int status, std::string_view reason) {
  return AppResponse{status, reason, "text/plain", std::string(reason)};
}

}  // namespace

AppResponse serve_app_request(const AssetTable& assets, std::string_view uri) {
  const auto path = asset_path_for(uri);
  if (!path) return plain(404, "Not Found");
  const EmbeddedAsset* asset = assets.find(*path);
  if (asset == nullptr) return plain(404, "Not Found");
  auto body = decompress_asset(*asset);
  if (!body) {
    log_line("[shell] " + body.error());
    return plain(500, "Internal Server Error");
  }
  return AppResponse{200, "OK", mime_type_for(*path), std::move(body).value()};
}

}  // namespace corvane
