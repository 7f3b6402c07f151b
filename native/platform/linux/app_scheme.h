// The `corvane` URL scheme of the shared web context: serves the embedded
// front end to our web views. Registered secure and CORS-enabled so that its
// pages are a secure context and may fetch their own files. The handler runs
// on the UI thread.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/linux/embedded_assets.h"

namespace corvane {

// `assets` must outlive `context`.
void register_app_scheme(WebKitWebContext* context, const AssetTable& assets);

}  // namespace corvane
