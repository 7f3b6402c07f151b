// The diagnostic-recording switch: the native recorder's state, read once
// when the page opens (off when it cannot be read), and a change that shows
// only once the native side has taken it. A press while a change runs does
// nothing.
import { useEffect, useRef, useState } from "react";

import { invoke } from "../../native/bridge";

export type DiagnosticsSwitch = { enabled: boolean; busy: boolean; toggle(): Promise<"on" | "off" | "failed" | "busy"> };

export function useDiagnosticsSwitch(): DiagnosticsSwitch {
  const [enabled, setEnabled] = useState(false);
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const current = useRef(false);

  useEffect(() => {
    let live = true;
    invoke<unknown>("session_diagnostics_enabled")
      .then((value) => {
        if (!live || running.current) return;
        current.current = value === true;
        setEnabled(value === true);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, []);

  const toggle = async () => {
    if (running.current) return "busy" as const;
    running.current = true;
    setBusy(true);
    const wanted = !current.current;
    try {
      await invoke("set_session_diagnostics", { enabled: wanted });
      current.current = wanted;
      setEnabled(wanted);
      return wanted ? ("on" as const) : ("off" as const);
    } catch {
      return "failed" as const;
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  return { enabled, busy, toggle };
}
