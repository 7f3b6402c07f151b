// Loaded by the engine into each of the program's web processes. The bar and
// a window opened beside it share one web process and one JavaScript heap.
// Once a window closes, what its page held (its objects, and the document and
// layout those keep alive) is freed only by a full collection of that heap.
// The engine leaves that to its collection timer, paced by what its last full
// collection freed: after one that freed little it may wait a long time, and
// the bar alone allocates too little to start one. Its memory pressure
// handler only asks that timer to hurry, and gives freed memory back a poll
// later. On two busy cores a closed dashboard's memory was at times not given
// back at all. So once a page has gone and another still stands, the memory
// is released here, once, after the close's own work is done.
//
// A window's start leaves the same kind of slack: the code compiled to draw
// its first screen, the objects its start made and dropped, the memory freed
// since, all kept until that paced collection or the pressure handler's
// strict step, which may never come for the bar. The page tells when its
// first screen has settled (web/src/app/screen-settled.tsx), through a
// function put in its world here, and the same release runs once the screens
// told have been quiet a moment. Measured with the footprint script, it gave
// back some 4 MB at the login window, 7 MB with the bar and 20 MB with the
// dashboard, its pages no slower; a collection with the handler's lighter
// step (the caches trimmed and free pages given back, the compiled code
// kept) gave a third of that.
#include <dlfcn.h>
#include <glib.h>
#include <webkit2/webkit-web-extension.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "release_schedule.h"

namespace {

// The engine's pressure handler and its release of memory, run at once and
// to the end (the handler itself runs it a step at a time, one step a poll:
// the caches trimmed, then compiled code dropped and a collection asked for,
// then, at the next poll, the freed pages given back). Where the engine lacks
// it, its own full collection and its allocator's return of free pages do
// most of it. None of these is in the engine's public headers (the public
// JSGarbageCollect only hurries the timer), so they are looked up as the
// process runs, by names that carry their argument types; without them the
// module does nothing and the engine keeps its own pace.
using HandlerSingleton = void* (*)();
using HandlerRelease = void (*)(void* handler, bool critical, bool synchronous);
using CollectNow = void (*)(JSContextRef);
using GiveBackFree = void (*)();

template <typename F>
F engine_call(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// True when the handler's release ran.
bool release_as_the_handler_does() {
  static const auto singleton =
      engine_call<HandlerSingleton>("_ZN3WTF21MemoryPressureHandler9singletonEv");
  static const auto release = engine_call<HandlerRelease>(
      "_ZN3WTF21MemoryPressureHandler13releaseMemoryENS_8CriticalENS_11SynchronousE");
  if (singleton == nullptr || release == nullptr) return false;
  release(singleton(), /*critical=*/true, /*synchronous=*/true);
  return true;
}

void collect_and_give_back(JSContextRef context) {
  static const auto collect = engine_call<CollectNow>("JSSynchronousGarbageCollectForDebugging");
  static const auto give_back = engine_call<GiveBackFree>("_ZN3WTF27releaseFastMallocFreeMemoryEv");
  if (collect == nullptr) return;
  collect(context);
  if (give_back != nullptr) give_back();
}

std::vector<WebKitWebPage*> g_pages;
corvane::web_process::ReleaseSchedule g_schedule;
guint g_timer_source = 0;

void release() {
  if (g_pages.empty() || release_as_the_handler_does()) return;
  // The only calls that reach a page's script context from here; the engine
  // marks them for its newer extension interface, which this one predates.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  WebKitFrame* frame = webkit_web_page_get_main_frame(g_pages.front());
  JSGlobalContextRef context =
      frame != nullptr ? webkit_frame_get_javascript_global_context(frame) : nullptr;
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (context == nullptr) return;
  collect_and_give_back(context);
}

std::int64_t now_ms() { return g_get_monotonic_time() / 1000; }

gboolean release_when_due(gpointer);

// One timer, set for the schedule's next release.
void arm() {
  if (g_timer_source != 0) g_source_remove(g_timer_source);
  g_timer_source = 0;
  const auto due = g_schedule.next_due();
  if (!due) return;
  const std::int64_t wait = std::max<std::int64_t>(*due - now_ms(), 0);
  g_timer_source = g_timeout_add(static_cast<guint>(wait), &release_when_due, nullptr);
}

gboolean release_when_due(gpointer) {
  g_timer_source = 0;
  if (g_schedule.take_due(now_ms())) release();
  arm();
  return G_SOURCE_REMOVE;
}

// Called by the page's script; the release itself runs from the main loop,
// never inside the script that told.
void screen_settled(gpointer) {
  g_schedule.screen_settled(now_ms());
  arm();
}

// The name the front end calls (web/src/native/screen-settled.ts), put in the
// main frame's page world each time its window object is made afresh (every
// load and reload).
constexpr char kSettledFunction[] = "__corvaneScreenSettled";

void window_object_cleared(WebKitScriptWorld* world, WebKitWebPage*, WebKitFrame* frame, gpointer) {
  if (!webkit_frame_is_main_frame(frame)) return;
  JSCContext* js = webkit_frame_get_js_context_for_script_world(frame, world);
  JSCValue* told = jsc_value_new_function(js, kSettledFunction, G_CALLBACK(&screen_settled), nullptr, nullptr,
                                          G_TYPE_NONE, 0);
  jsc_context_set_value(js, kSettledFunction, told);
  g_object_unref(told);
  g_object_unref(js);
}

void page_gone(gpointer, GObject* gone) {
  g_pages.erase(std::remove(g_pages.begin(), g_pages.end(), reinterpret_cast<WebKitWebPage*>(gone)),
                g_pages.end());
  g_schedule.page_gone(now_ms(), !g_pages.empty());
  arm();
}

void page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_pages.push_back(page);
  g_object_weak_ref(G_OBJECT(page), &page_gone, nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  g_signal_connect(extension, "page-created", G_CALLBACK(&page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(&window_object_cleared),
                   nullptr);
}
