// XConnection: the sensing back end's own connection to the X server, never
// the one GDK draws with. It is opened on first use and opened again after the
// server dropped it, so a display that comes and goes only costs readings.
// XCB rather than Xlib, because XCB hands every protocol error back with its
// reply: a window that closes between two reads is an ordinary "none", not a
// call into a process-wide Xlib error handler (whose default ends the
// process, and which GDK owns). Every use holds the connection's mutex, so the
// services sharing it may be called from any thread.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

struct XAtoms {
  xcb_atom_t net_active_window = XCB_ATOM_NONE;
  xcb_atom_t net_wm_name = XCB_ATOM_NONE;
  xcb_atom_t net_wm_pid = XCB_ATOM_NONE;
  xcb_atom_t utf8_string = XCB_ATOM_NONE;
  xcb_atom_t compound_text = XCB_ATOM_NONE;
};

// What a reader sees of a live connection while it holds the lock.
struct XLink {
  xcb_connection_t* conn = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  XAtoms atoms;
  bool has_screensaver = false;   // MIT-SCREEN-SAVER
  bool has_monitors = false;      // RandR 1.5 GetMonitors
  bool has_client_pids = false;   // X-Resource 1.2 client ids
};

// Owns one XCB reply (or error) and frees it.
struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XReply = std::unique_ptr<T, XcbFree>;

class XConnection {
 public:
  // `display` none: never connects (no X session, or Wayland).
  explicit XConnection(std::optional<std::string> display);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // Runs `read(link)` with a live connection under the lock; answers
  // `unavailable` when no connection can be had.
  template <typename T, typename Read>
  T use(T unavailable, Read&& read) {
    std::lock_guard<std::mutex> guard(mu_);
    if (!open_locked()) return unavailable;
    T out = std::forward<Read>(read)(static_cast<const XLink&>(link_));
    if (xcb_connection_has_error(link_.conn)) close_locked();
    return out;
  }

 private:
  bool open_locked();
  void close_locked();

  const std::optional<std::string> display_;
  std::mutex mu_;
  XLink link_;
};

}  // namespace corvane
