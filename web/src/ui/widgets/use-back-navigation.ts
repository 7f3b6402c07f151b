// Going back within the application: one step back when the history holds
// an earlier entry of ours (the router's index is above 0), else the
// fallback route in place of the current entry.
import { useNavigate } from "react-router";

export function hasEarlierEntry(state: unknown): boolean {
  if (state === null || typeof state !== "object") return false;
  const idx = (state as { idx?: unknown }).idx;
  return typeof idx === "number" && idx > 0;
}

export function useBackNavigation(fallback?: string): () => void {
  const navigate = useNavigate();
  return () => {
    if (hasEarlierEntry(window.history.state)) {
      void navigate(-1);
      return;
    }
    if (fallback) void navigate(fallback, { replace: true });
  };
}
