#include "platform/linux/window_services/linux_window_services.h"

#include "platform/linux/sensing/x_connection.h"
#include "platform/linux/window_services/atspi_address_reader.h"
#include "platform/linux/window_services/logind_session_notices.h"
#include "platform/linux/window_services/x11_window_system.h"

namespace corvane {

LinuxWindowServices make_linux_window_services(const LinuxSensingSetup& setup) {
  auto connection = std::make_shared<XConnection>(setup.x_display);
  LinuxWindowServices out;
  out.windows = std::make_unique<X11WindowSystem>(connection);
  out.session = std::make_unique<LogindSessionNotices>(setup.buses);
  out.address = std::make_unique<AtspiAddressReader>(connection);
  return out;
}

LinuxWindowServices make_linux_window_services() {
  return make_linux_window_services(sensing_setup_from_environment());
}

}  // namespace corvane
