#include "platform/linux/window_services/x11_window_system.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/linux/sensing/program_path.h"
#include "platform/linux/sensing/x_connection.h"

namespace corvane {
namespace {

// Longer stacking lists than this are cut from the bottom (the windows that
// matter lie near the top).
constexpr uint32_t kMaxStackedWindows = 4096;
constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr uint32_t kNetWmStateAdd = 1;
constexpr uint32_t kSourcePager = 2;  // requests of a pager are honoured as the user's own

enum Atom : std::size_t {
  kNetWmState,
  kNetWmStateAbove,
  kNetWmStateHidden,
  kNetWmStateMaximizedVert,
  kNetWmStateMaximizedHorz,
  kNetClientListStacking,
  kNetFrameExtents,
  kNetWmDesktop,
  kNetCurrentDesktop,
  kNetActiveWindow,
  kNetWmPid,
  kNetRestackWindow,
  kNetSupported,
  kAtomCount,
};

constexpr std::array<std::string_view, kAtomCount> kAtomNames = {
    "_NET_WM_STATE",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_DESKTOP",
    "_NET_CURRENT_DESKTOP",
    "_NET_ACTIVE_WINDOW",
    "_NET_WM_PID",
    "_NET_RESTACK_WINDOW",
    "_NET_SUPPORTED",
};

// The same type as X11WindowSystem's cache of them.
using Atoms = std::array<xcb_atom_t, kAtomCount>;
static_assert(kAtomCount == 13);

// The atoms of the connection's server. A reconnect reaches the same server
// (the display is fixed), whose atoms do not change while it runs.
Atoms intern(xcb_connection_t* conn) {
  std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    cookies[i] =
        xcb_intern_atom(conn, 0, static_cast<uint16_t>(kAtomNames[i].size()), kAtomNames[i].data());
  }
  Atoms atoms{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(conn, cookies[i], nullptr));
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

template <typename Reply, typename Cookie, typename Take>
XReply<Reply> take(xcb_connection_t* conn, Cookie cookie, Take take_reply) {
  xcb_generic_error_t* error = nullptr;
  XReply<Reply> reply(take_reply(conn, cookie, &error));
  std::free(error);
  return reply;
}

XReply<xcb_get_property_reply_t> take_property(xcb_connection_t* conn,
                                               xcb_get_property_cookie_t cookie) {
  auto reply = take<xcb_get_property_reply_t>(conn, cookie, &xcb_get_property_reply);
  if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) return nullptr;
  return reply;
}

std::span<const uint32_t> values(const XReply<xcb_get_property_reply_t>& reply) {
  if (!reply) return {};
  return {static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4};
}

bool contains(std::span<const uint32_t> list, xcb_atom_t atom) {
  return atom != XCB_ATOM_NONE && std::find(list.begin(), list.end(), atom) != list.end();
}

xcb_get_property_cookie_t get(xcb_connection_t* conn, xcb_window_t w, xcb_atom_t property,
                              xcb_atom_t type, uint32_t longs) {
  return xcb_get_property(conn, 0, w, property, type, 0, longs);
}

void send_to_root(const XLink& x, xcb_window_t window, xcb_atom_t type,
                  std::array<uint32_t, 5> data) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  std::copy(data.begin(), data.end(), event.data.data32);
  xcb_send_event(x.conn, 0, x.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
}

WindowState read_state(const XLink& x, const Atoms& a, xcb_window_t w) {
  xcb_connection_t* conn = x.conn;
  const auto attributes = xcb_get_window_attributes(conn, w);
  const auto geometry = xcb_get_geometry(conn, w);
  const auto origin = xcb_translate_coordinates(conn, w, x.root, 0, 0);
  const auto state = get(conn, w, a[kNetWmState], XCB_ATOM_ATOM, 32);
  const auto pid = get(conn, w, a[kNetWmPid], XCB_ATOM_CARDINAL, 1);
  const auto extents = get(conn, w, a[kNetFrameExtents], XCB_ATOM_CARDINAL, 4);
  const auto desktop = get(conn, w, a[kNetWmDesktop], XCB_ATOM_CARDINAL, 1);
  const auto current = get(conn, x.root, a[kNetCurrentDesktop], XCB_ATOM_CARDINAL, 1);
  const auto supported = get(conn, x.root, a[kNetSupported], XCB_ATOM_ATOM, 4096);
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
  const bool has_shape = shape != nullptr && shape->present;
  xcb_shape_get_rectangles_cookie_t input{};
  if (has_shape) input = xcb_shape_get_rectangles(conn, w, XCB_SHAPE_SK_INPUT);

  WindowState out;
  auto attr =
      take<xcb_get_window_attributes_reply_t>(conn, attributes, &xcb_get_window_attributes_reply);
  auto geo = take<xcb_get_geometry_reply_t>(conn, geometry, &xcb_get_geometry_reply);
  auto pos =
      take<xcb_translate_coordinates_reply_t>(conn, origin, &xcb_translate_coordinates_reply);
  const auto state_reply = take_property(conn, state);
  const auto pid_reply = take_property(conn, pid);
  const auto extents_reply = take_property(conn, extents);
  const auto desktop_reply = take_property(conn, desktop);
  const auto current_reply = take_property(conn, current);
  const auto supported_reply = take_property(conn, supported);
  if (has_shape) {
    auto rects =
        take<xcb_shape_get_rectangles_reply_t>(conn, input, &xcb_shape_get_rectangles_reply);
    out.click_through = rects && xcb_shape_get_rectangles_rectangles_length(rects.get()) == 0;
  }

  out.visible = attr && attr->map_state == XCB_MAP_STATE_VIEWABLE;
  const std::span<const uint32_t> states = values(state_reply);
  out.minimised = contains(states, a[kNetWmStateHidden]);
  out.maximised = contains(states, a[kNetWmStateMaximizedVert]) &&
                  contains(states, a[kNetWmStateMaximizedHorz]);
  // A window manager without the band (or none at all) leaves nothing to lose.
  out.above = contains(states, a[kNetWmStateAbove]) ||
              !contains(values(supported_reply), a[kNetWmStateAbove]);
  if (const auto p = values(pid_reply); !p.empty()) out.pid = p[0];
  const auto d = values(desktop_reply);
  const auto c = values(current_reply);
  out.cloaked = !d.empty() && !c.empty() && d[0] != kAllDesktops && d[0] != c[0];
  if (geo && pos) {
    WindowRect r{pos->dst_x, pos->dst_y, pos->dst_x + geo->width, pos->dst_y + geo->height};
    if (const auto e = values(extents_reply); e.size() == 4) {
      r.left -= static_cast<int32_t>(e[0]);
      r.right += static_cast<int32_t>(e[1]);
      r.top -= static_cast<int32_t>(e[2]);
      r.bottom += static_cast<int32_t>(e[3]);
    }
    out.rect = r;
  }
  return out;
}

}  // namespace

X11WindowSystem::X11WindowSystem(std::shared_ptr<XConnection> connection)
    : connection_(std::move(connection)) {}

WindowState X11WindowSystem::window_state(uint64_t handle) const {
  if (handle == 0 || handle > UINT32_MAX) return {};
  return connection_->use(WindowState{}, [&](const XLink& x) {
    return read_state(x, atoms_of(x), static_cast<xcb_window_t>(handle));
  });
}

std::size_t X11WindowSystem::windows_above(uint64_t handle, std::span<uint64_t> out) const {
  return connection_->use(std::size_t{0}, [&](const XLink& x) -> std::size_t {
    const Atoms& a = atoms_of(x);
    const auto reply = take_property(x.conn, get(x.conn, x.root, a[kNetClientListStacking],
                                                 XCB_ATOM_WINDOW, kMaxStackedWindows));
    const std::span<const uint32_t> stack = values(reply);  // bottom to top
    auto it = std::find(stack.begin(), stack.end(), static_cast<uint32_t>(handle));
    if (it == stack.end()) return 0;
    std::size_t n = 0;
    for (++it; it != stack.end() && n < out.size(); ++it) out[n++] = *it;
    return n;
  });
}

std::optional<uint64_t> X11WindowSystem::foreground_window() const {
  return connection_->use(
      std::optional<uint64_t>{}, [&](const XLink& x) -> std::optional<uint64_t> {
        const auto reply = take_property(
            x.conn, get(x.conn, x.root, atoms_of(x)[kNetActiveWindow], XCB_ATOM_WINDOW, 1));
        const auto v = values(reply);
        if (v.empty() || v[0] == XCB_WINDOW_NONE) return std::nullopt;
        return v[0];
      });
}

const X11WindowSystem::Atoms& X11WindowSystem::atoms_of(const XLink& x) const {
  if (atoms_for_ != x.conn) {
    atoms_ = intern(x.conn);
    atoms_for_ = x.conn;
  }
  return atoms_;
}

std::optional<std::string> X11WindowSystem::program_path(uint32_t pid) const {
  return read_program_path(pid);
}

void X11WindowSystem::pin_above(uint64_t handle) {
  if (handle == 0 || handle > UINT32_MAX) return;
  connection_->use(0, [&](const XLink& x) {
    const Atoms& a = atoms_of(x);
    const auto w = static_cast<xcb_window_t>(handle);
    send_to_root(x, w, a[kNetWmState], {kNetWmStateAdd, a[kNetWmStateAbove], 0, kSourcePager, 0});
    send_to_root(x, w, a[kNetRestackWindow],
                 {kSourcePager, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE, 0, 0});
    xcb_flush(x.conn);
    return 0;
  });
}

}  // namespace corvane
