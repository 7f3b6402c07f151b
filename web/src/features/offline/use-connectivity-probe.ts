// `useConnectivityProbe`: while signed in and enabled, probes the service at
// once and then every 60 s, so both windows learn when it goes and comes back.
// The application root enables it in the timer window only.
import { useEffect } from "react";

import { useAuthStore } from "../../stores/auth-store";
import { probeApi, PROBE_INTERVAL_MS } from "./probe";

export function useConnectivityProbe(enabled: boolean): void {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  useEffect(() => {
    if (!enabled || !signedIn) return;
    void probeApi();
    const interval = setInterval(() => void probeApi(), PROBE_INTERVAL_MS);
    return () => clearInterval(interval);
  }, [enabled, signedIn]);
}
