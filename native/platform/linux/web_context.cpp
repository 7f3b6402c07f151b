#include "platform/linux/web_context.h"

#include "platform/linux/app_scheme.h"

namespace corvane {

WebKitWebContext* create_web_context(const AssetTable& assets,
                                     const std::optional<std::filesystem::path>& data_dir,
                                     bool allow_automation) {
  WebKitWebsiteDataManager* data = nullptr;
  if (data_dir) {
    const std::string base = (*data_dir / "webview").string();
    const std::string cache = (*data_dir / "webview-cache").string();
    data = webkit_website_data_manager_new("base-data-directory", base.c_str(), "base-cache-directory",
                                           cache.c_str(), nullptr);
  } else {
    data = webkit_website_data_manager_new_ephemeral();
  }
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  register_app_scheme(context, assets);
  webkit_web_context_set_automation_allowed(context, allow_automation ? TRUE : FALSE);
  return context;
}

}  // namespace corvane
