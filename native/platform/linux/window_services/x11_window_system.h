// X11WindowSystem: the desktop's windows as an EWMH window manager keeps
// them: the stacking order from _NET_CLIENT_LIST_STACKING, the states from
// _NET_WM_STATE (above, hidden, maximised), the desktop from _NET_WM_DESKTOP,
// the frame from _NET_FRAME_EXTENTS, click-through from an empty input shape,
// the focus from _NET_ACTIVE_WINDOW; pinning asks the window manager to add
// _NET_WM_STATE_ABOVE and to raise the window, never to activate it. Handles
// are client window XIDs, as GDK and the foreground source report them. It
// talks over a connection of its own (never GDK's), so every query and the
// pin are safe from any thread; a window that is gone reads as the defaults.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <memory>

#include "platform/window_system.h"

namespace corvane {

class XConnection;
struct XLink;

class X11WindowSystem final : public WindowSystem {
 public:
  explicit X11WindowSystem(std::shared_ptr<XConnection> connection);

  WindowState window_state(uint64_t handle) const override;
  std::size_t windows_above(uint64_t handle, std::span<uint64_t> out) const override;
  std::optional<uint64_t> foreground_window() const override;
  std::optional<std::string> program_path(uint32_t pid) const override;
  void pin_above(uint64_t handle) override;

 private:
  static constexpr std::size_t kAtomSlots = 13;
  using Atoms = std::array<xcb_atom_t, kAtomSlots>;

  // The server's atoms, interned on the first use of each connection; read
  // and written only while the connection's lock is held.
  const Atoms& atoms_of(const XLink& x) const;

  std::shared_ptr<XConnection> connection_;
  mutable xcb_connection_t* atoms_for_ = nullptr;
  mutable Atoms atoms_{};
};

}  // namespace corvane
