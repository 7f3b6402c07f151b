import type { Socket } from "socket.io-client";

// Socket.io retries a lost connection by itself, but not one the service
// closed: this reconnects then, and whenever the window gains focus while
// disconnected. The returned function stops it.
export function keepReconnecting(socket: Socket): () => void {
  const onDisconnect = (reason: string) => {
    if (reason === "io server disconnect") socket.connect();
  };
  const onFocus = () => {
    if (!socket.connected) socket.connect();
  };
  socket.on("disconnect", onDisconnect);
  window.addEventListener("focus", onFocus);
  return () => {
    socket.off("disconnect", onDisconnect);
    window.removeEventListener("focus", onFocus);
  };
}
