// A real WebKit window under Xvfb: crash recovery armed through the web view
// the window services make of it, then the page's web process killed as a
// crash would end it; the page must come back.
#include "platform/linux/window_services/web_window_services.h"

#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/log.h"
#include "crash_recovery/webview_crash_recovery.h"
#include "platform/linux/ui_thread.h"
#include "platform/linux/testing/x_session.h"
#include "platform/system/system_clock.h"

namespace corvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Runs the GTK loop until `done` holds or `timeout` passes.
bool spin_until(const std::function<bool()>& done, milliseconds timeout = milliseconds(20000)) {
  const auto deadline = steady_clock::now() + timeout;
  while (!done()) {
    if (steady_clock::now() >= deadline) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) std::this_thread::sleep_for(milliseconds(5));
  }
  return true;
}

std::optional<pid_t> parent_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos || close + 4 > text.size()) return std::nullopt;
  // After ") " come the state and then the parent's pid.
  return static_cast<pid_t>(std::atoi(text.c_str() + close + 4));
}

// The web processes among this process's descendants (a sandbox may stand
// between them).
std::vector<pid_t> web_processes() {
  std::vector<pid_t> out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::atoi(name.c_str());
    std::ifstream comm(entry.path() / "comm");
    std::string command;
    std::getline(comm, command);
    if (command.rfind("WebKitWebProces", 0) != 0) continue;
    for (std::optional<pid_t> p = parent_of(pid); p && *p > 1; p = parent_of(*p)) {
      if (*p == getpid()) {
        out.push_back(pid);
        break;
      }
    }
  }
  return out;
}

TEST(WebWindowServices, AKilledWebProcessIsLoggedAndThePageReloaded) {
  CORVANE_X_SESSION(x);
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("GDK_BACKEND", "x11", 1);
  setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 1);
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "GTK cannot open " << x.display();
  mark_ui_thread();

  std::mutex mu;
  std::vector<std::string> logs;
  LogSink previous = set_log_sink([&](std::string_view line) {
    std::lock_guard<std::mutex> guard(mu);
    logs.emplace_back(line);
  });

  const std::filesystem::path page = std::filesystem::temp_directory_path() /
                                     ("corvane-page-" + std::to_string(getpid()) + ".html");
  std::ofstream(page) << "<!doctype html><title>bar</title><p>timer</p>";

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  WebKitWebView* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);

  int loads = 0;
  WebView* web_view = WebWindowServices::web_view_of(view);
  ASSERT_EQ(web_view, WebWindowServices::web_view_of(view));  // one per web view
  ASSERT_TRUE(web_view->add_load_finished_handler([&loads] { ++loads; }).ok());
  SystemClock clock;
  install_crash_recovery(web_view, clock, "main");

  webkit_web_view_load_uri(view, ("file://" + page.string()).c_str());
  ASSERT_TRUE(spin_until([&] { return loads == 1; })) << "the page never loaded";
  std::vector<pid_t> processes;
  ASSERT_TRUE(spin_until([&] { return !(processes = web_processes()).empty(); }))
      << "no web process found";

  for (pid_t pid : processes) kill(pid, SIGKILL);
  // A loaded machine can take long to start a new web process.
  EXPECT_TRUE(spin_until([&] { return loads == 2; }, milliseconds(60000))) << "the page was not reloaded";
  {
    std::lock_guard<std::mutex> guard(mu);
    EXPECT_THAT(logs, ::testing::Contains(
                          "[crash-recovery] WebView2 process failed on 'main' (kind=Some(1)) "
                          "\u2014 reloading"));
  }

  gtk_widget_destroy(window);
  spin_until([] { return false; }, milliseconds(50));
  std::filesystem::remove(page);
  set_log_sink(std::move(previous));
}

}  // namespace
}  // namespace corvane
