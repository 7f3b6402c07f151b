// The start-up data that the build generates from native/config/ and the
// front end's distribution folder (see tools/pack_context.cpp). Static,
// immutable, readable from any thread.
#pragma once

#include <span>
#include <string_view>

#include "platform/linux/embedded_assets.h"

namespace corvane::generated {

std::string_view application_config_json();
std::string_view capabilities_json();
std::span<const EmbeddedAsset> embedded_assets();

}  // namespace corvane::generated
