// The goals page's list or timeline view, kept across sessions.
import { useState } from "react";

export type GoalsViewMode = "list" | "timeline";

export const GOALS_VIEW_KEY = "corvane_goals_view";

const isMode = (value: unknown): value is GoalsViewMode => value === "list" || value === "timeline";

export function storedGoalsView(fallback: string | undefined): GoalsViewMode {
  try {
    const kept = window.localStorage.getItem(GOALS_VIEW_KEY);
    if (isMode(kept)) return kept;
  } catch {
    // Storage may be unavailable; the toggle order decides then.
  }
  return isMode(fallback) ? fallback : "list";
}

export function useGoalsViewMode(fallback: string | undefined): [GoalsViewMode, (mode: GoalsViewMode) => void] {
  const [mode, setMode] = useState(() => storedGoalsView(fallback));
  const choose = (next: GoalsViewMode) => {
    setMode(next);
    try {
      window.localStorage.setItem(GOALS_VIEW_KEY, next);
    } catch {
      // A failed write only loses the choice for the next session.
    }
  };
  return [mode, choose];
}
