// The desktop program: hands the process over to the shell's start-up, with
// the setup hook that builds the native core on the Linux sensing and window
// services back ends.
// The main thread becomes the UI thread.
#include "lib/app_setup.h"
#include "lib/core_services.h"
#include "lib/window_workers.h"
#include "platform/linux/run.h"
#include "platform/linux/sensing/linux_sensing.h"
#include "platform/linux/window_services/linux_window_services.h"

namespace {

void setup(corvane::CoreServices& services) {
  // Made once the display is open, and never destroyed: workers may still
  // read them while the process exits.
  static const corvane::LinuxSensing* sensing =
      new corvane::LinuxSensing(corvane::make_linux_sensing());
  services.idle = sensing->idle.get();
  services.foreground = sensing->foreground.get();
  services.desktop = sensing->desktop.get();
  static const corvane::LinuxWindowServices* window_services =
      new corvane::LinuxWindowServices(corvane::make_linux_window_services());
  services.windows = window_services->windows.get();
  services.monitors = sensing->monitors.get();
  corvane::app_setup(services, corvane::window_workers(services, {window_services->session.get(),
                                                                  window_services->address.get()}));
}

}  // namespace

int main(int argc, char** argv) { return corvane::run(argc, argv, &setup); }
