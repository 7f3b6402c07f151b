#include "platform/linux/web_windows.h"

#include <gio/gio.h>
#include <malloc.h>

#include "common/log.h"
#include "platform/linux/app_url.h"
#include "platform/linux/bridge_message.h"
#include "platform/linux/navigation_policy.h"

namespace corvane {

struct WebWindows::Entry {
  WebWindows* owner = nullptr;
  std::string label;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitUserContentManager* content = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  bool focused = false;
};

namespace {

void add_document_start_script(WebKitUserContentManager* content, const std::string& source) {
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
                                                    nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

void paint_background(GtkWidget* window, WebKitWebView* view, const std::string& colour) {
  GdkRGBA rgba;
  if (!gdk_rgba_parse(&rgba, colour.c_str())) return;
  webkit_web_view_set_background_color(view, &rgba);
  // The window itself shows the colour too, before the web view first paints.
  GtkCssProvider* css = gtk_css_provider_new();
  const std::string rule = "window { background-color: " + colour + "; }";
  gtk_css_provider_load_from_data(css, rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

// Our pages are one application that never navigates away, plays no media
// and draws no 3D: the engine keeps none of what those would need.
WebKitSettings* page_settings() {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_html5_database(settings, FALSE);
  webkit_settings_set_enable_media(settings, FALSE);
  webkit_settings_set_enable_mediasource(settings, FALSE);
  webkit_settings_set_enable_webaudio(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, FALSE);
  return settings;
}

// What a closed window's view, widgets and backing store held is free in the
// allocator once GTK and the engine are done with them, but glibc keeps the
// free pages in its heaps and hands back only the top of the main one: this
// process stays as big as it was with the window open. Once the main loop is
// idle, after the view's last teardown, the free pages go back to the system.
gboolean give_back_freed_memory(gpointer) {
  malloc_trim(0);
  return G_SOURCE_REMOVE;
}

void launch_externally(const char* uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) {
    log_line(std::string("[shell] g_app_info_launch_default_for_uri failed: ") +
             (error != nullptr ? error->message : "unknown error"));
    g_clear_error(&error);
  }
}

}  // namespace

WebWindows::WebWindows(WebKitWebContext* context, std::vector<std::string> page_scripts,
                       std::string automation_label)
    : context_(context), page_scripts_(std::move(page_scripts)), automation_label_(std::move(automation_label)) {}

WebWindows::~WebWindows() {
  for (auto& [label, entry] : entries_) {
    g_signal_handlers_disconnect_by_data(entry->window, entry.get());
    g_signal_handlers_disconnect_by_data(entry->view, entry.get());
    g_signal_handlers_disconnect_by_data(entry->content, entry.get());
    g_object_unref(entry->content);
  }
}

Result<WebKitWebView*> WebWindows::open(const WindowConfig& spec) {
  if (entries_.count(spec.label) != 0) return make_error("a window labelled `" + spec.label + "` exists already");
  auto entry = std::make_unique<Entry>();
  Entry* e = entry.get();
  e->owner = this;
  e->label = spec.label;

  e->content = webkit_user_content_manager_new();
  add_document_start_script(e->content, bridge_bootstrap_script(spec.label));
  for (const std::string& script : page_scripts_) add_document_start_script(e->content, script);
  const std::string signal = std::string("script-message-received::") + kBridgeHandlerName;
  g_signal_connect(e->content, signal.c_str(), G_CALLBACK(&WebWindows::on_script_message), e);
  webkit_user_content_manager_register_script_message_handler(e->content, kBridgeHandlerName);

  WebKitSettings* settings = page_settings();
  const gboolean automated = !automation_label_.empty() && automation_label_ == spec.label;
  // A later window joins the web process of one already open instead of
  // starting one of its own.
  WebKitWebView* related = entries_.empty() ? nullptr : entries_.begin()->second->view;
  e->view = WEBKIT_WEB_VIEW(related != nullptr
                                ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                               "user-content-manager", e->content, "settings", settings,
                                               "is-controlled-by-automation", automated, nullptr)
                                : g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                               "user-content-manager", e->content, "settings", settings,
                                               "is-controlled-by-automation", automated, nullptr));
  g_object_unref(settings);
  g_signal_connect(e->view, "decide-policy", G_CALLBACK(&WebWindows::on_decide_policy), e);
  g_signal_connect(e->view, "close", G_CALLBACK(&WebWindows::on_view_close), e);
  g_signal_connect(e->view, "load-changed", G_CALLBACK(&WebWindows::on_load_changed), e);
  g_signal_connect(e->view, "web-process-terminated", G_CALLBACK(&WebWindows::on_terminated), e);

  e->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(e->window);
  gtk_window_set_title(window, spec.title.c_str());
  gtk_window_set_default_size(window, spec.width, spec.height);
  gtk_window_set_decorated(window, spec.decorations ? TRUE : FALSE);
  gtk_window_set_keep_above(window, spec.always_on_top ? TRUE : FALSE);
  gtk_window_set_skip_taskbar_hint(window, spec.skip_taskbar ? TRUE : FALSE);
  if (spec.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (spec.resizable) {
    if (spec.min_width || spec.min_height) {
      GdkGeometry hints{};
      hints.min_width = spec.min_width.value_or(1);
      hints.min_height = spec.min_height.value_or(1);
      gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
  } else {
    // A fixed size: the web view has no natural size that GTK could use.
    GdkGeometry hints{};
    hints.min_width = hints.max_width = spec.width;
    hints.min_height = hints.max_height = spec.height;
    gtk_window_set_geometry_hints(window, nullptr, &hints,
                                  static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
  }
  paint_background(e->window, e->view, spec.background_color);
  gtk_container_add(GTK_CONTAINER(e->window), GTK_WIDGET(e->view));

  g_signal_connect(e->window, "destroy", G_CALLBACK(&WebWindows::on_destroy), e);
  g_signal_connect(e->window, "delete-event", G_CALLBACK(&WebWindows::on_delete), e);
  g_signal_connect(e->window, "focus-in-event", G_CALLBACK(&WebWindows::on_focus), e);
  g_signal_connect(e->window, "focus-out-event", G_CALLBACK(&WebWindows::on_focus), e);
  g_signal_connect(e->window, "configure-event", G_CALLBACK(&WebWindows::on_configure), e);

  entries_.emplace(spec.label, std::move(entry));
  webkit_web_view_load_uri(e->view, app_url(spec.page).c_str());
  gtk_widget_show(GTK_WIDGET(e->view));
  if (spec.visible) gtk_widget_show(e->window);
  return e->view;
}

WebKitWebView* WebWindows::view(std::string_view label) const {
  auto it = entries_.find(label);
  return it == entries_.end() ? nullptr : it->second->view;
}

GtkWindow* WebWindows::window(std::string_view label) const {
  auto it = entries_.find(label);
  return it == entries_.end() ? nullptr : GTK_WINDOW(it->second->window);
}

std::vector<std::string> WebWindows::labels() const {
  std::vector<std::string> out;
  for (const auto& [label, entry] : entries_) out.push_back(label);
  return out;
}

bool WebWindows::focused(std::string_view label) const {
  auto it = entries_.find(label);
  return it != entries_.end() && it->second->focused;
}

void WebWindows::notify(const std::string& label, WindowEvent event) {
  if (on_event_) on_event_(label, event);
}

void WebWindows::page_gone(const std::string& label) {
  if (on_page_gone_) on_page_gone_(label);
}

void WebWindows::on_destroy(GtkWidget*, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  WebWindows* self = e->owner;
  const std::string label = e->label;
  g_signal_handlers_disconnect_by_data(e->view, e);
  g_signal_handlers_disconnect_by_data(e->content, e);
  webkit_user_content_manager_unregister_script_message_handler(e->content, kBridgeHandlerName);
  g_object_unref(e->content);
  self->entries_.erase(label);  // `e` is gone from here on
  self->page_gone(label);
  self->notify(label, WindowEvent::kDestroyed);
  if (self->entries_.empty()) {
    gtk_main_quit();
    return;
  }
  g_idle_add_full(G_PRIORITY_LOW, &give_back_freed_memory, nullptr, nullptr);
}

gboolean WebWindows::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  e->owner->notify(e->label, WindowEvent::kCloseRequested);
  return FALSE;  // go on and destroy the window
}

gboolean WebWindows::on_focus(GtkWidget*, GdkEvent* event, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  // Read from the event: GTK updates its own focus state only after this handler.
  e->focused = event->type == GDK_FOCUS_CHANGE && event->focus_change.in != 0;
  e->owner->notify(e->label, WindowEvent::kFocusChanged);
  return FALSE;
}

gboolean WebWindows::on_configure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  const bool moved = event->x != e->x || event->y != e->y;
  const bool resized = event->width != e->width || event->height != e->height;
  e->x = event->x;
  e->y = event->y;
  e->width = event->width;
  e->height = event->height;
  if (resized) e->owner->notify(e->label, WindowEvent::kResized);
  if (moved) e->owner->notify(e->label, WindowEvent::kMoved);
  return FALSE;
}

void WebWindows::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  if (!e->owner->on_message_) return;
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) {
    e->owner->on_message_(e->label, e->view, std::string_view{});
    return;
  }
  char* text = jsc_value_to_string(value);
  e->owner->on_message_(e->label, e->view, text != nullptr ? std::string_view(text) : std::string_view{});
  g_free(text);
}

gboolean WebWindows::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;  // responses keep WebKit's own handling
  }
  auto* e = static_cast<Entry*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri != nullptr ? uri : "";
  switch (judge_navigation(target, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)) {
    case NavigationVerdict::kAllow:
      webkit_policy_decision_use(decision);
      return TRUE;
    case NavigationVerdict::kOpenExternally:
      webkit_policy_decision_ignore(decision);
      launch_externally(target.c_str());
      return TRUE;
    case NavigationVerdict::kRefuse:
      break;
  }
  log_line("[shell] navigation refused in '" + e->label + "': " + target.substr(0, 200));
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void WebWindows::on_view_close(WebKitWebView*, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  gtk_widget_destroy(e->window);
}

// Committed, not started: what the old page sent before it went arrives
// before the commit, and the new page's first message after it.
void WebWindows::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* e = static_cast<Entry*>(data);
  e->owner->page_gone(e->label);
}

void WebWindows::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  auto* e = static_cast<Entry*>(data);
  e->owner->page_gone(e->label);
}

}  // namespace corvane
