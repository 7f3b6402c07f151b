#include "platform/linux/sensing/x11_monitor_info.h"

#include <xcb/randr.h>

#include "platform/linux/sensing/x_connection.h"

namespace corvane {
namespace {

std::vector<MonitorRect> read_monitors(const XLink& x) {
  std::vector<MonitorRect> out;
  if (!x.has_monitors) return out;
  xcb_generic_error_t* error = nullptr;
  XReply<xcb_randr_get_monitors_reply_t> reply(
      xcb_randr_get_monitors_reply(x.conn, xcb_randr_get_monitors(x.conn, x.root, 1), &error));
  std::free(error);
  if (!reply) return out;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    out.push_back(MonitorRect{it.data->x, it.data->y, it.data->width, it.data->height});
  }
  return out;
}

}  // namespace

X11MonitorInfo::X11MonitorInfo(std::shared_ptr<XConnection> connection)
    : connection_(std::move(connection)) {}

std::vector<MonitorRect> X11MonitorInfo::monitors() const {
  return connection_->use<std::vector<MonitorRect>>({}, read_monitors);
}

}  // namespace corvane
