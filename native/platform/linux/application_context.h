// The application context the window shell starts with: the configuration,
// the capability set and the embedded front-end assets. Built once, on the
// context thread, before any window exists; immutable afterwards and safe to
// read from any thread.
#pragma once

#include <span>
#include <string_view>

#include "common/result.h"
#include "platform/linux/app_config.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/embedded_assets.h"

namespace corvane {

struct ApplicationContext {
  AppConfig config;
  CapabilitySet capabilities;
  AssetTable assets;
};

// The context the build generated into the program.
Result<ApplicationContext> build_application_context();

// The context of the given documents and assets; `assets` must outlive it.
Result<ApplicationContext> make_application_context(std::string_view config_json,
                                                    std::string_view capabilities_json,
                                                    std::span<const EmbeddedAsset> assets);

}  // namespace corvane
