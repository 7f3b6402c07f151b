// The window's one realtime connection to the service: socket.io on the
// service's origin, namespace `/ws`, websocket transport only, with the access
// token read anew at every connection attempt so a reconnect after a token
// refresh presents the new one. Single event loop per window.
import { io, type Socket } from "socket.io-client";

import { API_ORIGIN } from "../api/client";
import { useAuthStore } from "../stores/auth-store";

let socket: Socket | null = null;

export function getSocket(): Socket {
  if (socket) return socket;
  socket = io(`${API_ORIGIN}/ws`, {
    transports: ["websocket"],
    reconnection: true,
    auth: (cb) => cb({ token: useAuthStore.getState().accessToken ?? "" }),
  });
  return socket;
}

export function currentSocket(): Socket | null {
  return socket;
}

export function disconnectSocket(): void {
  const s = socket;
  socket = null;
  s?.disconnect();
}
