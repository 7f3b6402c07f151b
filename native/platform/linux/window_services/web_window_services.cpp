#include "platform/linux/window_services/web_window_services.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/linux/ui_thread.h"

// Last: Xlib's macros (Status, None) would clash with the headers above; the
// code below says Result<void> for that reason.
#include <gdk/gdkx.h>

namespace corvane {
namespace {

constexpr const char* kWebViewKey = "corvane-web-view";

// A WebKit web view as the window services see it. Owned by the web view
// (freed with it); its handlers live as long as it does.
class WebKitView final : public WebView {
 public:
  explicit WebKitView(WebKitWebView* view) : view_(view) {
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(&on_terminated), this);
    g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(&on_responsive), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(&on_load_changed), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(&on_load_failed), this);
  }

  Result<void> add_process_failed_handler(FailureHandler handler) override {
    failure_handlers_.push_back(std::move(handler));
    return {};
  }
  Result<void> add_load_finished_handler(LoadHandler handler) override {
    load_handlers_.push_back(std::move(handler));
    return {};
  }
  Result<void> reload() override {
    webkit_web_view_reload(view_);
    return {};
  }
  Result<CredentialSettings*> credential_settings() override { return make_error("not supported"); }

 private:
  void failed(int32_t kind) {
    const std::vector<FailureHandler> handlers = failure_handlers_;
    for (const FailureHandler& h : handlers) h(this, kind);
  }

  static void on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self) {
    // Crashed, out of memory or ended: the page's process exited.
    static_cast<WebKitView*>(self)->failed(kRenderProcessExited);
  }
  static void on_responsive(WebKitWebView* view, GParamSpec*, gpointer self) {
    if (!webkit_web_view_get_is_web_process_responsive(view)) {
      static_cast<WebKitView*>(self)->failed(kRenderProcessUnresponsive);
    }
  }
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* me = static_cast<WebKitView*>(self);
    if (event == WEBKIT_LOAD_STARTED) me->load_failed_ = false;
    if (event != WEBKIT_LOAD_FINISHED || me->load_failed_) return;
    const std::vector<LoadHandler> handlers = me->load_handlers_;
    for (const LoadHandler& h : handlers) h();
  }
  static gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer self) {
    static_cast<WebKitView*>(self)->load_failed_ = true;
    return FALSE;
  }

  WebKitWebView* view_;
  std::vector<FailureHandler> failure_handlers_;
  std::vector<LoadHandler> load_handlers_;
  bool load_failed_ = false;
};

}  // namespace

WebView* WebWindowServices::web_view_of(WebKitWebView* view) {
  if (auto* existing = static_cast<WebKitView*>(g_object_get_data(G_OBJECT(view), kWebViewKey))) {
    return existing;
  }
  auto* made = new WebKitView(view);
  g_object_set_data_full(G_OBJECT(view), kWebViewKey, made,
                         [](gpointer p) { delete static_cast<WebKitView*>(p); });
  return made;
}

bool WebWindowServices::has_web_view(std::string_view label) const {
  return windows_.view(label) != nullptr;
}

Result<void> WebWindowServices::with_web_view(const std::string& label, Work work) {
  post_to_ui([this, label, work = std::move(work)] {
    WebKitWebView* view = windows_.view(label);
    if (view == nullptr) {
      work(make_error("the window '" + label + "' is gone"));
      return;
    }
    work(web_view_of(view));
  });
  return {};
}

std::optional<uint64_t> WebWindowServices::native_handle(const std::string& label) {
  if (on_ui_thread()) return refresh(label);
  std::lock_guard<std::mutex> guard(mu_);
  auto it = handles_.find(label);
  if (it == handles_.end()) return std::nullopt;
  return it->second;
}

void WebWindowServices::on_window_event(const std::string& label, WindowEvent event) {
  if (event == WindowEvent::kDestroyed) {
    std::lock_guard<std::mutex> guard(mu_);
    handles_.erase(label);
    return;
  }
  refresh(label);
}

std::optional<uint64_t> WebWindowServices::refresh(const std::string& label) {
  std::optional<uint64_t> handle;
  if (GtkWindow* window = windows_.window(label)) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
    if (gdk != nullptr && GDK_IS_X11_WINDOW(gdk)) handle = gdk_x11_window_get_xid(gdk);
  }
  std::lock_guard<std::mutex> guard(mu_);
  if (handle) {
    handles_[label] = *handle;
  } else {
    handles_.erase(label);
  }
  return handle;
}

}  // namespace corvane
