// `useWarRoomPresence`: the live presence of the room shown while enabled,
// over the window's realtime socket. Leaving happens when it is disabled,
// shows another room or is no longer used.
import { useCallback, useEffect, useRef, useState } from "react";

import { getSocket } from "../../../realtime/socket";
import { IDLE_PRESENCE, startPresenceSession, type PresenceSession, type PresenceState } from "./presence-session";

export type WarRoomPresence = PresenceState & { sendTyping: () => void };

export function useWarRoomPresence(roomId: string | null | undefined, enabled: boolean): WarRoomPresence {
  const [state, setState] = useState<{ key: string; value: PresenceState }>({ key: "", value: IDLE_PRESENCE });
  const session = useRef<PresenceSession | null>(null);
  const key = enabled && roomId ? roomId : "";

  useEffect(() => {
    if (!key) return undefined;
    const current = startPresenceSession(getSocket(), key, (value) => setState({ key, value }));
    session.current = current;
    return () => {
      current.stop();
      if (session.current === current) session.current = null;
    };
  }, [key]);

  const sendTyping = useCallback(() => session.current?.sendTyping(), []);
  // A state left from another room or from before disabling is not shown.
  const shown = key !== "" && state.key === key ? state.value : key ? { ...IDLE_PRESENCE, status: "joining" as const } : IDLE_PRESENCE;
  return { ...shown, sendTyping };
}
