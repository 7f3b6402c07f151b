// Whether the attribution chip shows that the monitor is still deciding: the
// monitor says it is deliberating, or in the last 12 s the attribution switch,
// running, being in `productive` or `overtime`, or (while all three hold) the
// window title changed; never while an entity, suggestion or challenge shows.
// Single event loop; one pending timer.
import { useEffect, useState } from "react";

import { useTimerStore } from "../../timer/timer-store";

export const THINKING_WINDOW_MS = 12_000;

export function useThinking(showingSomething: boolean): boolean {
  const enabled = useTimerStore((s) => s.attributionEnabled);
  const running = useTimerStore((s) => s.isRunning);
  const working = useTimerStore((s) => s.activityState === "productive" || s.activityState === "overtime");
  const deliberating = useTimerStore((s) => s.attributionDeliberating);
  const title = useTimerStore((s) => s.currentWindowTitle);
  const watched = `${enabled}|${running}|${working}|${enabled && running && working ? title : ""}`;
  const [recent, setRecent] = useState(false);

  useEffect(() => {
    setRecent(true);
    const timer = setTimeout(() => setRecent(false), THINKING_WINDOW_MS);
    return () => clearTimeout(timer);
  }, [watched]);

  return !showingSomething && (deliberating || recent);
}
