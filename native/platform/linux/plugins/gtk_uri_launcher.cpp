#include "platform/linux/plugins/gtk_uri_launcher.h"

#include <gio/gio.h>

namespace corvane {
namespace {

void on_launched(GObject*, GAsyncResult* result, gpointer data) {
  auto* done = static_cast<std::function<void(Status)>*>(data);
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri_finish(result, &error)) {
    (*done)(Status{});
  } else {
    (*done)(make_error(std::string("no program could open the address: ") +
                       (error != nullptr ? error->message : "unknown error")));
    g_clear_error(&error);
  }
  delete done;
}

}  // namespace

void launch_default_for_uri(const std::string& uri, std::function<void(Status)> done) {
  g_app_info_launch_default_for_uri_async(uri.c_str(), nullptr, nullptr, &on_launched,
                                          new std::function<void(Status)>(std::move(done)));
}

}  // namespace corvane
