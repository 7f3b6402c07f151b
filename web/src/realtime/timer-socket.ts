// The timer window's own realtime connection, kept only for the invalidations
// that change the work context (`shifts`, `classification-rules`, `settings`).
// It reconnects when the service closed it and when the window gains focus
// while disconnected, and is closed when the timer bar goes away. Single event
// loop.
import { keepReconnecting } from "./reconnect";
import { disconnectSocket, getSocket } from "./socket";

const CONTEXT_DOMAINS = new Set(["shifts", "classification-rules", "settings"]);

export function openTimerSocket(onContextChange: (domain: string) => void): () => void {
  const socket = getSocket();
  const onInvalidate = (payload: { domain?: unknown } | undefined) => {
    if (typeof payload?.domain === "string" && CONTEXT_DOMAINS.has(payload.domain)) onContextChange(payload.domain);
  };
  socket.on("invalidate", onInvalidate);
  const stopReconnecting = keepReconnecting(socket);
  return () => {
    socket.off("invalidate", onInvalidate);
    stopReconnecting();
    disconnectSocket();
  };
}
