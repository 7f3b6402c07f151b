#include "platform/linux/run.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "common/log.h"
#include "lib/app_shutdown.h"
#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "lib/window_events.h"
#include "platform/linux/application_context.h"
#include "platform/linux/automation.h"
#include "platform/linux/bridge_transport.h"
#include "platform/linux/gtk_shell.h"
#include "platform/linux/launch_environment.h"
#include "platform/linux/plugins.h"
#include "platform/linux/plugins/gtk_dialogs.h"
#include "platform/linux/plugins/gtk_uri_launcher.h"
#include "platform/linux/plugins/gtk_window_backend.h"
#include "platform/linux/sized_thread.h"
#include "platform/linux/ui_thread.h"
#include "platform/linux/unix_signal_notices.h"
#include "platform/linux/web_context.h"
#include "platform/linux/web_windows.h"
#include "platform/linux/window_services/logind_end_notices.h"
#include "platform/linux/window_services/web_window_services.h"
#include "platform/linux/x11_threads.h"
#include "platform/system/linux_files.h"
#include "platform/system/system_clock.h"
#include "platform/system/thread_pool_scheduler.h"

namespace corvane {
namespace {

constexpr int kFailureExitCode = 101;

bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

int run_failed(const std::string& why) {
  log_line("running the application failed: " + why);
  return kFailureExitCode;
}

std::size_t worker_count() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores == 0 ? 2 : cores, 2, 8);
}

struct SetupCall {
  SetupHook hook;
  CoreServices* services;
};

gboolean run_setup(gpointer data) {
  auto* call = static_cast<SetupCall*>(data);
  if (call->hook) call->hook(*call->services);
  return G_SOURCE_REMOVE;
}

}  // namespace

int run(int argc, char** argv, SetupHook setup) {
  const bool automation = has_flag(argc, argv, "--automation");
  apply_launch_environment();
  init_x11_threads();

  std::optional<ApplicationContext> context;
  // As started, for a restart; GTK takes its own options out of argv.
  const std::vector<std::string> launch_args(argv, argv + argc);

  UiPlugins ui_plugins;
  NetPlugins net_plugins;
  PluginRegistry plugins;
  // The shell is made once the display is open; the page's answer comes later still.
  GtkShell* shell_for_answers = nullptr;
  if (Status s = register_plugins(
          plugins, [&context] { return context ? context->config.version : ""; }, ui_plugins, &net_plugins,
          [&shell_for_answers] {
            if (shell_for_answers != nullptr) shell_for_answers->final_flush_done();
          });
      !s) {
    return run_failed(s.error());
  }

  auto built = run_on_sized_thread(kContextThreadStackBytes, "gen-context", [&context]() -> Status {
    auto c = build_application_context();
    if (!c) return std::move(c).take_error();
    context.emplace(std::move(c).value());
    return {};
  });
  if (!built) {
    log_line("unable to create thread with 8MiB stack: " + built.error());
    return kFailureExitCode;
  }
  if (!built.value()) {
    log_line("the application context failed during creation: " + built.value().error());
    return kFailureExitCode;
  }

  if (!gtk_init_check(&argc, &argv)) return run_failed("cannot open the display");
  mark_ui_thread();

  SystemClock clock;
  auto scheduler = std::make_unique<ThreadPoolScheduler>(worker_count());
  scheduler->set_ui_poster([](Task task) { post_to_ui(std::move(task)); });
  GtkShell shell(context->config.identifier);
  shell_for_answers = &shell;
  LinuxFiles files;
  CoreServices services{clock, *scheduler, shell, files};
  Dispatcher dispatcher(services);

  // A signal, the system going down or the session's end: the timer's last
  // seconds are written and the workers stopped before the loop ends, and
  // the program exits normally.
  AppShutdown shutdown(services, [] { gtk_main_quit(); });
  const EndNotices::Notify end = [&shutdown](EndReason reason) { shutdown.request(reason); };
  UnixSignalNotices signals;
  if (Status s = signals.start(end); !s) log_line("[shutdown] " + s.error());
  LogindEndNotices logind;
  if (Status s = logind.start(end); !s) log_line(s.error() + "; the end of the session goes unnoticed");

  std::optional<std::filesystem::path> web_data;
  if (auto dir = shell.app_data_dir(); dir) {
    web_data = *dir;
  } else {
    log_line("[shell] web data kept in memory only: " + dir.error());
  }
  const std::optional<std::filesystem::path> extensions = shell.web_extension_dir();
  if (!extensions) {
    log_line("[shell] no web process modules beside the program: a closed window's memory may be kept");
  }
  WebKitWebContext* web_context = create_web_context(context->assets, web_data, automation, extensions);

  WebWindows windows(web_context, plugins.page_scripts(), automation ? "main" : "");
  WebWindowServices window_services(windows);
  services.web_views = &window_services;
  shell.attach_window_handles(
      [&window_services](const std::string& label) { return window_services.native_handle(label); });
  // The credential store's commands are the program's own, answered before the dispatcher's table.
  BridgeTransport transport(
      windows, context->capabilities, plugins,
      net_plugins.commands([&dispatcher](CommandCall call) { return dispatcher.invoke(std::move(call)); }));
  if (Status s = net_plugins.attach(NetPluginSetup{
          context->config, web_data,
          [&transport](const std::string& event, const std::string& payload, const std::string& target) {
            transport.emit(event, payload, target);
          },
          {}});
      !s) {
    log_line("[shell] " + s.error());
  }
  GtkWindowBackend window_backend(windows, context->config);
  GtkDialogs dialogs(windows);
  ui_plugins.attach(UiPluginSetup{
      context->config, context->capabilities, window_backend, dialogs,
      [&transport](const std::string& event, const std::string& payload, const std::optional<std::string>& target) {
        transport.emit(event, payload, target);
      },
      &launch_default_for_uri, [launch_args] { return exec_self(launch_args); },
      make_private_temp_dir(context->config.identifier)});
  // A window's end is told to the windows left ("destroyed" {label}), so a
  // page that waits for another window to go hears it instead of polling the
  // list of windows.
  windows.set_event_listener(
      [&services, &ui_plugins, &window_services, &transport](const std::string& label, WindowEvent event) {
        handle_window_event(services.armed_webviews, services.topmost, label, event);
        window_services.on_window_event(label, event);
        ui_plugins.on_window_event(label, event);
        if (event == WindowEvent::kDestroyed) {
          transport.emit("destroyed", nlohmann::json{{"label", label}}.dump(), std::nullopt);
        }
      });
  windows.set_message_handler([&transport](const std::string& label, WebKitWebView* view, std::string_view text) {
    transport.on_script_message(label, view, text);
  });
  windows.set_page_listener([&transport](const std::string& label) { transport.page_gone(label); });
  shell.attach(transport);

  const WindowConfig* main_spec = context->config.window("main");
  if (automation) {
    accept_automation_sessions(web_context, context->config, [&windows] { return windows.view("main"); });
  }
  if (auto opened = windows.open(*main_spec); !opened) return run_failed(opened.error());

  SetupCall setup_call{std::move(setup), &services};
  g_idle_add_full(G_PRIORITY_HIGH, &run_setup, &setup_call, nullptr);
  gtk_main();
  shutdown.loop_ended();

  logind.stop();
  // The signals stay caught until run returns: a second SIGTERM now
  // must not cut the rest short. Workers may still be answering calls; stop
  // them before the transport goes.
  scheduler.reset();
  net_plugins.stop();
  return 0;
}

}  // namespace corvane
