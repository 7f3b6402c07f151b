// Puts the caller on the Escape stack while `active`; the latest handler is
// called, so callers need not memoise it.
import { useEffect, useRef } from "react";

import { pushEscapeLayer } from "./escape-layers";

export function useEscapeLayer(active: boolean, onEscape: () => void): void {
  const latest = useRef(onEscape);
  latest.current = onEscape;
  useEffect(() => {
    if (!active) return;
    return pushEscapeLayer(() => latest.current());
  }, [active]);
}
