#include "platform/linux/application_context.h"

#include <nlohmann/json.hpp>

#include "platform/linux/generated_context.h"

namespace corvane {

Result<ApplicationContext> make_application_context(std::string_view config_json,
                                                    std::string_view capabilities_json,
                                                    std::span<const EmbeddedAsset> assets) {
  const auto config_doc = nlohmann::json::parse(config_json, nullptr, false);
  if (config_doc.is_discarded()) return make_error("application configuration: not valid JSON");
  auto config = parse_app_config(config_doc);
  if (!config) return make_error("application configuration: " + config.error());

  const auto capabilities_doc = nlohmann::json::parse(capabilities_json, nullptr, false);
  if (capabilities_doc.is_discarded()) return make_error("capability set: not valid JSON");
  auto capabilities = parse_capabilities(capabilities_doc);
  if (!capabilities) return make_error("capability set: " + capabilities.error());

  return ApplicationContext{std::move(config).value(), std::move(capabilities).value(), AssetTable(assets)};
}

Result<ApplicationContext> build_application_context() {
  return make_application_context(generated::application_config_json(), generated::capabilities_json(),
                                  generated::embedded_assets());
}

}  // namespace corvane
