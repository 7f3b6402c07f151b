// Our top-level windows, each a GTK window holding one web view of the shared
// web context, known by label (`main`, later `dashboard`). A window opened
// while another is open shows its page in that window's web process. Every page starts
// with the bridge bootstrap and the plugins' page scripts; script messages,
// navigation decisions and window events are handed to the functions set
// here. Everything runs on the UI thread. When the last window is destroyed
// the GTK loop ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "common/result.h"
#include "lib/window_events.h"
#include "platform/linux/app_config.h"

namespace corvane {

class WebWindows {
 public:
  using MessageHandler = std::function<void(const std::string& label, WebKitWebView* view, std::string_view text)>;
  using EventListener = std::function<void(const std::string& label, WindowEvent event)>;
  // The page of window `label` is gone: another document took its place, its
  // web process ended, or the window was destroyed.
  using PageListener = std::function<void(const std::string& label)>;

  // `automation_label` names the window whose web view is created under
  // automation control (empty: none).
  WebWindows(WebKitWebContext* context, std::vector<std::string> page_scripts, std::string automation_label);
  ~WebWindows();
  WebWindows(const WebWindows&) = delete;
  WebWindows& operator=(const WebWindows&) = delete;

  void set_message_handler(MessageHandler handler) { on_message_ = std::move(handler); }
  void set_event_listener(EventListener listener) { on_event_ = std::move(listener); }
  void set_page_listener(PageListener listener) { on_page_gone_ = std::move(listener); }

  // Creates window `spec.label` showing page `spec.page` of our origin; the
  // dashboard, for instance, is {label "dashboard", page "/?window=dashboard",
  // 1280 x 800, at least 1100 x 680}. Fails when that label exists already.
  Result<WebKitWebView*> open(const WindowConfig& spec);

  WebKitWebView* view(std::string_view label) const;
  GtkWindow* window(std::string_view label) const;
  std::vector<std::string> labels() const;
  // Whether the window has the keyboard focus, as its last focus event said.
  bool focused(std::string_view label) const;

 private:
  struct Entry;
  static void on_destroy(GtkWidget* widget, gpointer data);
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer data);
  static gboolean on_focus(GtkWidget* widget, GdkEvent* event, gpointer data);
  static gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer data);
  static void on_script_message(WebKitUserContentManager* manager, WebKitJavascriptResult* result, gpointer data);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data);
  static void on_view_close(WebKitWebView* view, gpointer data);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data);
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data);

  void notify(const std::string& label, WindowEvent event);
  void page_gone(const std::string& label);

  WebKitWebContext* context_;
  std::vector<std::string> page_scripts_;
  std::string automation_label_;
  MessageHandler on_message_;
  EventListener on_event_;
  PageListener on_page_gone_;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries_;
};

}  // namespace corvane
