#include "platform/linux/web_context.h"

#include "platform/linux/app_scheme.h"

namespace corvane {
namespace {

// The web process's memory pressure handler, which on its own would act only
// near the machine's whole memory. It reads the process's anonymous private
// memory (the heap and the stacks; not what the libraries' files hold, some
// 14 MB more in smaps' Private_Dirty) every 30 s, the engine's own pace:
// past 0.22 of 256 MB, about 56 MB, the engine's caches are trimmed; past
// 0.25, about 64 MB, the JavaScript heap is collected, compiled code dropped
// and freed memory given back. Only that last step gives memory back to the
// system: the engine's own collections free the heap of a closed page but
// keep the memory it took. The bar alone reads some 45 to 55 MB, under both.
// A dashboard closed after a round of its pages leaves 74 MB or more, so the
// strict step sits below that: what lands between the two steps is only
// trimmed and kept, round after round. (The web processes' module gives a
// closed window's memory back at once; these lines are for the rest.) While the dashboard itself is open it
// pays one such collection a poll. Never killed.
//
// Each poll reads the whole of /proc/self/smaps, whose cost grows with the
// number of mappings: some 1,200 for the bar, about a bare view's 1,100, now
// that the web processes allocate with the C library (launch_environment.cpp;
// the engine's own allocator left its reserved regions in pieces, 2,300 to
// 2,800 mappings after a dashboard, 20 to 60 ms of the main thread a read
// against the bare view's 13). A slower poll reads less often but gives a
// closed dashboard back later: at 60 s a round of pages was once still held
// 65 s after the dashboard closed, which the real-window check (two polls)
// and the footprint script (one poll) would have to wait for.
constexpr guint kWebMemoryLimitMb = 256;
constexpr double kWebConservativeThreshold = 0.22;
constexpr double kWebStrictThreshold = 0.25;
constexpr double kWebPollSeconds = 30;

WebKitMemoryPressureSettings* web_process_memory_settings() {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, kWebMemoryLimitMb);
  webkit_memory_pressure_settings_set_conservative_threshold(settings, kWebConservativeThreshold);
  webkit_memory_pressure_settings_set_strict_threshold(settings, kWebStrictThreshold);
  webkit_memory_pressure_settings_set_poll_interval(settings, kWebPollSeconds);
  return settings;
}

}  // namespace

WebKitWebContext* create_web_context(const AssetTable& assets,
                                     const std::optional<std::filesystem::path>& data_dir,
                                     bool allow_automation,
                                     const std::optional<std::filesystem::path>& extensions_dir) {
  WebKitWebsiteDataManager* data = nullptr;
  if (data_dir) {
    const std::string base = (*data_dir / "webview").string();
    const std::string cache = (*data_dir / "webview-cache").string();
    data = webkit_website_data_manager_new("base-data-directory", base.c_str(), "base-cache-directory",
                                           cache.c_str(), nullptr);
  } else {
    data = webkit_website_data_manager_new_ephemeral();
  }
  WebKitMemoryPressureSettings* memory = web_process_memory_settings();
  WebKitWebContext* context = WEBKIT_WEB_CONTEXT(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data, "memory-pressure-settings", memory, nullptr));
  webkit_memory_pressure_settings_free(memory);
  g_object_unref(data);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  if (extensions_dir) webkit_web_context_set_web_extensions_directory(context, extensions_dir->c_str());
  register_app_scheme(context, assets);
  webkit_web_context_set_automation_allowed(context, allow_automation ? TRUE : FALSE);
  return context;
}

}  // namespace corvane
